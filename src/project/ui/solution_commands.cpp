#include "project/ui/solution_commands.h"

#include <wx/filedlg.h>
#include <wx/utils.h>

#include <algorithm>
#include <vector>

#include "project/path_parts.h"
#include "project/ui/blank_solution_dialog.h"
#include "project/ui/select_active_project_dialog.h"
#include "project/ui/solution_property_dialog.h"
#include "shell/app_settings.h"

namespace corvane {

namespace {

// The position of an entry that is in the solution.
int IndexOfEntry(const Solution& solution, const ProjectEntry* entry) {
    const auto& entries = solution.projects;
    auto it = std::find_if(entries.begin(), entries.end(),
                           [entry](const auto& candidate) { return candidate.get() == entry; });
    return static_cast<int>(it - entries.begin());
}

}  // namespace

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
    if (!workspace.Close(host_.ActiveSourceViewInfo())) return false;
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
    CSelectActiveProjectDlg dialog(host_.DialogParent(), host_.Store(), names,
                                   solution->ActiveIndex());
    if (host_.RunDialog(dialog) != wxID_OK) return;

    // The dialog names entries by their first positions; take the entries
    // themselves before removals move the positions.
    auto entryAt = [&](int index) { return solution->projects[static_cast<size_t>(index)].get(); };
    ProjectEntry* chosen = dialog.SelectionTouched() && dialog.Selection() >= 0
                               ? entryAt(dialog.Selection())
                               : nullptr;
    std::vector<ProjectEntry*> removed;
    for (int index : dialog.Removed()) removed.push_back(entryAt(index));
    bool activeRemoved = false;
    for (ProjectEntry* entry : removed) {
        activeRemoved = activeRemoved || entry == solution->ActiveEntry();
        const std::string name = entry->name;
        workspace.RemoveProject(IndexOfEntry(*solution, entry));
        host_.ProjectRemoved(name);
    }
    bool changed = false;
    if (chosen) changed = workspace.SelectActive(IndexOfEntry(*solution, chosen));
    if (changed || activeRemoved) host_.ActiveProjectChanged();
}

void SolutionCommands::OnSolutionProperty() {
    Solution* solution = host_.Workspace().OpenSolution();
    if (!solution) return;
    CSolutionPropertyDlg dialog(host_.DialogParent(), *solution);
    host_.RunDialog(dialog);
}

}  // namespace corvane
