#include "project/ui/frame_project_commands.h"

#include <wx/filedlg.h>

#include "browse/ui/frame_class_view.h"
#include "common/text_util.h"
#include "project/solution_workspace.h"
#include "project/ui/project_files_sheet.h"
#include "project/ui/project_settings_dialog.h"
#include "project/ui/solution_explorer.h"

namespace corvane {

void FrameProjectCommands::OnProjectSettings() {
    if (Project* project = parts_.workspace.ActiveProject())
        EditProjectSettings(parts_.dialogParent, *project);
}

void FrameProjectCommands::OnProjectFiles() {
    Project* project = parts_.workspace.ActiveProject();
    if (!project) return;
    const FileRoutes& files = parts_.files;
    CProjectFilesSheet sheet(
        parts_.dialogParent, parts_.store, *project, [&files](const std::string& filter) {
            std::string paths;
            if (!files.Choose(paths, " Search for Files:", wxFD_OPEN | wxFD_MULTIPLE, true, filter))
                return std::vector<std::string>{};
            return TokenSplit(paths, "|");
        });
    if (sheet.ShowModal() != wxID_OK) return;
    for (const FileListChange& change : ApplyProjectFilesSheet(sheet, *project)) {
        for (const std::string& name : change.removed) parts_.classView.FileRemoved(*project, name);
        for (const std::string& name : change.added) parts_.classView.FileAdded(*project, name);
    }
    if (SolutionExplorer* explorer = parts_.solutionHost.Explorer())
        explorer->RebuildProjectFolders();
    if (Solution* solution = parts_.workspace.OpenSolution()) solution->modified = true;
}

}  // namespace corvane
