#include "project/ui/frame_solution_hosts.h"

#include <wx/dialog.h>
#include <wx/docview.h>
#include <wx/textctrl.h>

#include <filesystem>

#include "browse/ui/frame_class_view.h"
#include "builder/ui/output_pane.h"
#include "editor/ui/corvane_doc.h"
#include "editor/ui/corvane_view.h"
#include "editor/ui/open_source_documents.h"
#include "project/ui/solution_commands.h"
#include "project/ui/solution_explorer.h"
#include "shell/ui/frame_panes.h"
#include "startpage/ui/start_page_doc.h"

namespace corvane {

bool FrameSolutionHost::IsSolutionOpen() const {
    return workspace_.IsOpen();
}

std::string FrameSolutionHost::SolutionPath() const {
    return workspace_.IsOpen() ? workspace_.OpenSolution()->filePath : "";
}

std::string FrameSolutionHost::ActiveProjectDirectory() const {
    Project* project = workspace_.ActiveProject();
    return project ? project->directory : "";
}

bool FrameSolutionHost::CloseSolution() {
    return commands_.CloseSolution();
}

void FrameSolutionHost::StartOpenSolution(const std::string& path) {
    commands_.StartOpenSolution(path);
}

int FrameSolutionCommandHost::RunDialog(wxDialog& dialog) {
    return dialog.ShowModal();
}

bool FrameSolutionCommandHost::ChooseFilesToOpen(std::string& paths, const std::string& title,
                                                 long flags, bool open, const std::string& filter) {
    return parts_.files.Choose(paths, title, flags, open, filter);
}

bool FrameSolutionCommandHost::SaveModifiedDocuments() {
    return corvane::SaveModifiedDocuments(parts_.documents);
}

void FrameSolutionCommandHost::CloseAllDocuments() {
    for (wxDocument* doc : parts_.documents.GetDocumentsVector()) {
        // The start page belongs to no solution: it stays, to be refreshed
        // once the solution is closed.
        if (dynamic_cast<CStartPageDoc*>(doc)) continue;
        // Asked before: closing must not ask a second time.
        if (auto* source = dynamic_cast<CCorvaneDoc*>(doc))
            source->DiscardChanges();
        else
            doc->Modify(false);
        parts_.documents.CloseDocument(doc, true);
    }
}

std::optional<ActiveSourceView> FrameSolutionCommandHost::ActiveSourceViewInfo() {
    CCorvaneView* view = ActiveSourceWindow(parts_.documents);
    if (!view) return std::nullopt;
    auto* doc = static_cast<CCorvaneDoc*>(view->GetDocument());
    // The solution reopens this file: a document never saved ("unnamed1") or
    // whose file is gone would come back as an error and an empty tab.
    std::error_code error;
    if (doc->Path().empty() || !std::filesystem::is_regular_file(doc->Path(), error))
        return std::nullopt;
    return ActiveSourceView{std::string(doc->GetTitle().utf8_str()), view->CurrentLine1()};
}

OpenResult FrameSolutionCommandHost::OpenDocumentFile(const std::string& path) {
    return parts_.files.open(path);
}

void FrameSolutionCommandHost::MoveCaretToLine(int line) {
    if (CCorvaneView* view = ActiveSourceWindow(parts_.documents)) view->ShowLine(line, -1);
}

void FrameSolutionCommandHost::SolutionOpened() {
    Solution* solution = parts_.workspace.OpenSolution();
    if (SolutionExplorer* explorer = Explorer(); solution && explorer)
        explorer->FillTree(*solution);
    parts_.classView.SolutionOpened();
}

void FrameSolutionCommandHost::ProjectInserted(ProjectEntry& entry) {
    if (SolutionExplorer* explorer = Explorer()) explorer->AddProject(entry);
    parts_.classView.ProjectInserted(entry);
}

void FrameSolutionCommandHost::ProjectRemoved(const std::string& entryName) {
    if (SolutionExplorer* explorer = Explorer()) explorer->RemoveProject(entryName);
    parts_.classView.ProjectRemoved(entryName);
}

void FrameSolutionCommandHost::ActiveProjectChanged() {
    if (SolutionExplorer* explorer = Explorer()) explorer->ShowActiveProject();
    parts_.classView.ActiveProjectChanged();
}

void FrameSolutionCommandHost::SolutionClosed() {
    if (SolutionExplorer* explorer = Explorer()) explorer->ClearTree();
    parts_.classView.SolutionClosed();
    for (int id : {pane::Build, pane::Find1, pane::Find2})
        if (auto* output = dynamic_cast<COutputPane*>(parts_.panes.Window(id))) output->ClearText();
    if (auto* console = dynamic_cast<wxTextCtrl*>(parts_.panes.Window(pane::Debug)))
        console->Clear();
    if (parts_.showStartPage) parts_.showStartPage();
}

SolutionExplorer* FrameSolutionCommandHost::Explorer() const {
    return dynamic_cast<SolutionExplorer*>(parts_.panes.Window(pane::SolutionExplorer));
}

}  // namespace corvane
