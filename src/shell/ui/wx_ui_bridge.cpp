#include "shell/ui/wx_ui_bridge.h"

#include <wx/app.h>
#include <wx/thread.h>

#include "common/main_thread_wait.h"

namespace corvane {

intptr_t WxUiBridge::SendAndWait(const std::string& name, intptr_t first, intptr_t second) {
    if (wxThread::IsMain() || !wxTheApp) return RunHandler(name, first, second);
    const auto result = WaitForMainThread<intptr_t>(
        [](std::function<void()> task) { wxTheApp->CallAfter(std::move(task)); },
        [this, name, first, second] { return RunHandler(name, first, second); });
    return result.value_or(0);
}

void WxUiBridge::Post(std::function<void()> task) {
    if (!wxTheApp) return task();
    wxTheApp->CallAfter(std::move(task));
}

}  // namespace corvane
