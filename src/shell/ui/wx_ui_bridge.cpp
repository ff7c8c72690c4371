#include "shell/ui/wx_ui_bridge.h"

#include <wx/app.h>
#include <wx/thread.h>

#include <future>

namespace corvane {

intptr_t WxUiBridge::SendAndWait(const std::string& name, intptr_t first, intptr_t second) {
    if (wxThread::IsMain() || !wxTheApp) return RunHandler(name, first, second);
    std::promise<intptr_t> result;
    std::future<intptr_t> done = result.get_future();
    wxTheApp->CallAfter([&] { result.set_value(RunHandler(name, first, second)); });
    return done.get();
}

void WxUiBridge::Post(std::function<void()> task) {
    if (!wxTheApp) return task();
    wxTheApp->CallAfter(std::move(task));
}

}  // namespace corvane
