#include "project/ui/solution_commands.h"

#include <wx/filedlg.h>
#include <wx/utils.h>

#include <vector>

#include "project/path_parts.h"
#include "project/ui/blank_solution_dialog.h"
#include "project/ui/select_active_project_dialog.h"
#include "project/ui/solution_property_dialog.h"
#include "shell/app_settings.h"

namespace corvane {

SolutionCommands::SolutionCommands(SolutionCommandHost& host) : host_(host) {}

void SolutionCommands::OnOpenSolution() {
    std::string path;
    if (!host_.ChooseFilesToOpen(path, "Open Solution", wxFD_FILE_MUST_EXIST, true,
                                 kSolutionFilter))
        return;
    OpenSolutionFile(path);
}

void SolutionCommands::OnOpenProject() {
    std::string path;
    if (!host_.ChooseFilesToOpen(path, "Open Document In Corvane", wxFD_FILE_MUST_EXIST, true,
                                 kProjectFilter))
        return;
    if (auto solutionPath = host_.Workspace().SolutionFileForProject(path))
        OpenSolutionFile(*solutionPath);
}

void SolutionCommands::OpenSolutionFile(const std::string& path) {
    if (!CloseSolution()) return;
    StartOpenSolution(path);
}

void SolutionCommands::StartOpenSolution(const std::string& path) {
    SolutionWorkspace& workspace = host_.Workspace();
    if (!workspace.BeginOpen(path)) return;
    host_.Settings().lastNewProjectPath = workspace.OpeningDirectory();
}

intptr_t SolutionCommands::OnSolutionOpen(bool loaded) {
    SolutionWorkspace& workspace = host_.Workspace();
    auto opened = workspace.FinishOpen(loaded);
    if (!opened) return 1;
    host_.SolutionOpened();
    if (!opened->lastOpenedFile.empty()) {
        std::string file = opened->lastOpenedFile;
        // Stored relative to the active project, unless it lies elsewhere.
        if (file.front() != '/' && workspace.ActiveProject())
            file = JoinPath(workspace.ActiveProject()->directory, file);
        if (host_.OpenDocumentFile(file) == OpenResult::Document)
            host_.MoveCaretToLine(opened->lastOpenedLine);
    }
    return 1;
}

void SolutionCommands::OnBlankSolution() {
    SolutionWorkspace& workspace = host_.Workspace();
    if (workspace.IsOpen()) return;
    CBlankSolutionDlg dialog(host_.DialogParent(), host_.Store(),
                             host_.Settings().lastNewProjectPath);
    if (host_.RunDialog(dialog) != wxID_OK) return;
    if (!workspace.CreateBlankSolution(dialog.Directory(), dialog.SolutionName(),
                                       dialog.MakeDirectory()))
        return;
    host_.SolutionOpened();
}

void SolutionCommands::OnSaveSolution() {
    wxBusyCursor wait;
    host_.Workspace().Save(host_.ActiveSourceViewInfo());
}

bool SolutionCommands::CloseSolution() {
    SolutionWorkspace& workspace = host_.Workspace();
    if (!workspace.IsOpen()) return true;
    if (!host_.SaveModifiedDocuments()) return false;
    // The active view is recorded before its document closes.
    workspace.Close(host_.ActiveSourceViewInfo());
    host_.CloseAllDocuments();
    host_.SolutionClosed();
    return true;
}

void SolutionCommands::OnInsertProject() {
    if (!host_.Workspace().IsOpen()) return;
    std::string path;
    if (!host_.ChooseFilesToOpen(path, "Insert Project into Solution", wxFD_FILE_MUST_EXIST, true,
                                 kProjectFilter))
        return;
    wxBusyCursor wait;
    if (ProjectEntry* entry = host_.Workspace().InsertProject(path)) host_.ProjectInserted(*entry);
}

void SolutionCommands::OnSelectActiveProject() {
    SolutionWorkspace& workspace = host_.Workspace();
    Solution* solution = workspace.OpenSolution();
    if (!solution) return;
    std::vector<std::string> names;
    for (const auto& entry : solution->projects) names.push_back(entry->name);
    bool activeRemoved = false;
    auto remove = [&](int index) {
        if (index == solution->ActiveIndex()) activeRemoved = true;
        std::string name = solution->projects[static_cast<size_t>(index)]->name;
        int next = workspace.RemoveProject(index);
        host_.ProjectRemoved(name);
        return next;
    };
    CSelectActiveProjectDlg dialog(host_.DialogParent(), host_.Store(), names,
                                   solution->ActiveIndex(), remove);
    host_.RunDialog(dialog);
    bool changed = false;
    if (dialog.SelectionTouched() && dialog.Selection() >= 0)
        changed = workspace.SelectActive(dialog.Selection());
    if (changed || activeRemoved) host_.ActiveProjectChanged();
}

void SolutionCommands::OnSolutionProperty() {
    Solution* solution = host_.Workspace().OpenSolution();
    if (!solution) return;
    CSolutionPropertyDlg dialog(host_.DialogParent(), *solution);
    host_.RunDialog(dialog);
}

}  // namespace corvane
