/*
 * Answers the build commands' questions by passing them on to the frame's workspace, documents,
 * panes and settings, holding no state of its own beyond those references.
 */
#include "builder/ui/frame_build_host.h"

#include <wx/docview.h>

#include "editor/ui/corvane_view.h"
#include "editor/ui/open_source_documents.h"
#include "project/solution_workspace.h"
#include "shell/app_settings.h"
#include "shell/ui/frame_panes.h"

namespace corvane {

Project* FrameBuildHost::ActiveProject() {
    return parts_.workspace.ActiveProject();
}

void FrameBuildHost::ShowBuildPane() {
    parts_.panes.Show(pane::Build);
    // Focus goes to the active source window's frame after the pane is shown; with no such window
    // it is left alone.
    if (CCorvaneView* view = ActiveSourceWindow(parts_.documents)) view->GetFrame()->SetFocus();
}

bool FrameBuildHost::SaveAllDocuments() {
    return SaveModifiedDocuments(parts_.documents);
}

std::optional<std::string> FrameBuildHost::ActiveSourceTitle() {
    CCorvaneView* view = ActiveSourceWindow(parts_.documents);
    if (!view) return std::nullopt;
    return std::string(view->GetDocument()->GetTitle().utf8_str());
}

bool FrameBuildHost::WriteBuildLog() {
    return parts_.settings.writeBuildLog;
}

}  // namespace corvane
