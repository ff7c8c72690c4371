#include "shell/ui/wx_ui_bridge.h"

#include <wx/app.h>
#include <wx/thread.h>

#include <future>

namespace corvane {

void WxUiBridge::Register(const std::string& name, MessageHandler handler) {
    std::lock_guard lock(mutex_);
    handlers_[name] = std::move(handler);
}

void WxUiBridge::Unregister(const std::string& name) {
    std::lock_guard lock(mutex_);
    handlers_.erase(name);
}

MessageHandler WxUiBridge::Find(const std::string& name) {
    std::lock_guard lock(mutex_);
    auto it = handlers_.find(name);
    return it == handlers_.end() ? MessageHandler() : it->second;
}

intptr_t WxUiBridge::SendAndWait(const std::string& name, intptr_t first, intptr_t second) {
    if (wxThread::IsMain() || !wxTheApp) {
        MessageHandler handler = Find(name);
        return handler ? handler(first, second) : 0;
    }
    std::promise<intptr_t> result;
    std::future<intptr_t> done = result.get_future();
    wxTheApp->CallAfter([&] {
        MessageHandler handler = Find(name);
        result.set_value(handler ? handler(first, second) : 0);
    });
    return done.get();
}

void WxUiBridge::Post(std::function<void()> task) {
    if (!wxTheApp) return task();
    wxTheApp->CallAfter(std::move(task));
}

}  // namespace corvane
