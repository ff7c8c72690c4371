#include "shell/ui/wx_ui_bridge.h"

#include <wx/app.h>
#include <wx/thread.h>

#include <future>

namespace corvane {

void WxUiBridge::Register(const std::string& name, MessageHandler handler) {
    std::lock_guard lock(mutex_);
    handlers_[name] = std::move(handler);
}

MessageHandler WxUiBridge::Find(const std::string& name) {
    std::lock_guard lock(mutex_);
    auto it = handlers_.find(name);
    return it == handlers_.end() ? MessageHandler() : it->second;
}

intptr_t WxUiBridge::SendAndWait(const std::string& name, intptr_t first, intptr_t second) {
    MessageHandler handler = Find(name);
    if (!handler) return 0;
    if (wxThread::IsMain() || !wxTheApp) return handler(first, second);
    std::promise<intptr_t> result;
    std::future<intptr_t> done = result.get_future();
    wxTheApp->CallAfter([&] { result.set_value(handler(first, second)); });
    return done.get();
}

void WxUiBridge::Post(std::function<void()> task) {
    if (!wxTheApp) return task();
    wxTheApp->CallAfter(std::move(task));
}

}  // namespace corvane
