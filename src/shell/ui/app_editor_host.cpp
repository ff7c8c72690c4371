#include "shell/ui/app_editor_host.h"

#include "browse/ui/frame_class_view.h"
#include "debugger/ui/frame_debugger.h"
#include "shell/ui/main_frame.h"

namespace corvane {

Project* AppEditorHost::ActiveProject() {
    return frame_ ? frame_->Workspace().ActiveProject() : nullptr;
}

DebuggerCommands* AppEditorHost::Debugger() {
    return frame_ ? &frame_->DebuggerUi() : nullptr;
}

void AppEditorHost::ShowCaretPosition(const std::string& text) {
    if (!frame_) return;
    // The editor reports its caret while it paints; the status bar repaints
    // itself at once when its text changes, so the change waits until the
    // paint is over. Calls queued on the frame die with it.
    CMainFrame* frame = frame_;
    frame->CallAfter([frame, text] {
        if (frame->GetStatusBar()) frame->SetStatusText(wxString::FromUTF8(text.c_str()), 1);
    });
}

void AppEditorHost::SourceSaved(const std::string& path, const std::string&) {
    if (frame_) frame_->ClassViewUi().SourceSaved(path);
}

}  // namespace corvane
