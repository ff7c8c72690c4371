#include "search/ui/frame_find_in_files.h"

#include "builder/pane_output_channel.h"
#include "builder/ui/output_pane.h"
#include "common/show_message.h"
#include "editor/editor_control.h"
#include "editor/ui/corvane_view.h"
#include "editor/ui/open_source_documents.h"
#include "search/ui/find_in_files_dialog.h"
#include "shell/grep_command.h"
#include "shell/ui/frame_panes.h"

namespace corvane {

void FrameFindInFiles::Run() {
    if (settings_.folder.empty()) settings_.folder = parts_.activeProjectDirectory();
    TakeSelection();
    FindDialogValues values;
    {
        CFindInFilesDlg dialog(parts_.frame, parts_.store, settings_);
        if (dialog.ShowModal() != wxID_OK) return;
        values = dialog.Values();
    }
    RememberFindText(settings_.history, values.findText);
    settings_.fileTypes = values.fileTypes;
    settings_.folder = values.folder;
    Start(values);
}

void FrameFindInFiles::TakeSelection() {
    CCorvaneView* view = ActiveSourceWindow(parts_.documents);
    if (!view || !view->Control()) return;
    const std::string selected = view->Control()->SelectedText();
    if (!selected.empty()) RememberFindText(settings_.history, selected);
}

void FrameFindInFiles::Start(const FindDialogValues& values) {
    const GrepSearch request{values.findText, values.fileTypes, values.subfolders, values.matchCase,
                             values.regularExpression};
    const int paneId = values.secondPane ? pane::Find2 : pane::Find1;
    COutputPane* pane = parts_.outputPane(paneId);
    if (!pane) return;
    const std::string problem = search_.Start(
        GrepCommandLine(parts_.installDir, request), values.folder, settings_.history.front(),
        PaneOutputChannel::Create(parts_.bridge, pane->Target()));
    if (!problem.empty()) {
        ShowMessage(problem);
        return;
    }
    pane->SetResultFolder(values.folder);
    pane->SetStopHandler([this] { Stop(); });
    parts_.showPane(paneId);
}

}  // namespace corvane
