#include "shell/ui/app_editor_host.h"

#include "shell/ui/main_frame.h"

namespace corvane {

Project* AppEditorHost::ActiveProject() {
    return frame_ ? frame_->Workspace().ActiveProject() : nullptr;
}

void AppEditorHost::ShowCaretPosition(const std::string& text) {
    if (frame_ && frame_->GetStatusBar())
        frame_->SetStatusText(wxString::FromUTF8(text.c_str()), 1);
}

}  // namespace corvane
