#include "browse/ui/frame_class_view.h"

#include <filesystem>

#include "common/maker_info.h"
#include "common/show_message.h"
#include "project/path_parts.h"
#include "project/solution_workspace.h"
#include "shell/app_settings.h"
#include "shell/ui/frame_panes.h"

namespace corvane {

namespace {

std::string PathOfProjectFile(const std::string& directory, const std::string& name) {
    return !name.empty() && name.front() == '/' ? name : JoinPath(directory, name);
}

bool SamePath(const std::string& a, const std::string& b) {
    namespace fs = std::filesystem;
    return fs::path(a).lexically_normal() == fs::path(b).lexically_normal();
}

}  // namespace

void FrameClassView::OpenAtLine(const std::string& path, int line) {
    if (parts_.openAtLine) parts_.openAtLine(path, line);
}

CClassView* FrameClassView::View() const {
    return dynamic_cast<CClassView*>(parts_.panes.Window(pane::ClassView));
}

void FrameClassView::SolutionOpened() {
    const Solution* solution = parts_.workspace.OpenSolution();
    if (CClassView* view = View(); view && solution) view->BuildClassView(*solution);
}

void FrameClassView::ProjectInserted(const ProjectEntry& entry) {
    if (CClassView* view = View()) view->AddProjectSymbols(entry);
}

void FrameClassView::ProjectRemoved(const std::string& entryName) {
    if (CClassView* view = View()) view->RemoveProjectItem(entryName);
}

void FrameClassView::ActiveProjectChanged() {
    const Solution* solution = parts_.workspace.OpenSolution();
    CClassView* view = View();
    if (!view || !solution || !parts_.settings.parsingForClassView) return;
    const ProjectEntry* active = solution->ActiveEntry();
    view->SetActiveProjectItem(active ? active->name : "");
}

void FrameClassView::SolutionClosed() {
    if (CClassView* view = View()) view->ClearClassView();
}

void FrameClassView::AddFileSymbols(const std::string& projectName,
                                    const std::vector<std::string>& files) {
    const Solution* solution = parts_.workspace.OpenSolution();
    const ProjectEntry* found = nullptr;
    if (solution)
        for (const auto& entry : solution->projects)
            if (entry->name == projectName) found = entry.get();
    if (!found) {
        ShowMessage("Error # 0002 : Please Contact " + ShownMakerAddresses().support);
        return;
    }
    if (CClassView* view = View()) view->AddFileSymbols(*found, files);
}

void FrameClassView::FileAdded(const Project& project, const std::string& name) {
    const ProjectEntry* entry = EntryOf(project);
    AddFileSymbols(entry ? entry->name : "", {name});
}

void FrameClassView::FileRemoved(const Project& project, const std::string& name) {
    const ProjectEntry* entry = EntryOf(project);
    if (CClassView* view = View(); view && entry) view->RemoveFileSymbols(entry->name, name);
}

void FrameClassView::SourceSaved(const std::string& path) {
    if (parts_.settings.parsingForClassView) SourceReloaded(path);
}

void FrameClassView::SourceReloaded(const std::string& path) {
    const Solution* solution = parts_.workspace.OpenSolution();
    const ProjectEntry* active = solution ? solution->ActiveEntry() : nullptr;
    CClassView* view = View();
    if (!view || !active || !active->project) return;
    const Project& project = *active->project;
    auto refreshWhenSaved = [&](const std::string& name) {
        if (!SamePath(PathOfProjectFile(project.directory, name), path)) return false;
        view->RefreshFileSymbols(*active, name);
        return true;
    };
    for (const auto& source : project.sourceFiles)
        if (refreshWhenSaved(source.name)) return;
    for (const auto& header : project.headerFiles)
        if (refreshWhenSaved(header)) return;
}

const ProjectEntry* FrameClassView::EntryOf(const Project& project) const {
    const Solution* solution = parts_.workspace.OpenSolution();
    if (!solution) return nullptr;
    for (const auto& entry : solution->projects)
        if (entry->project.get() == &project) return entry.get();
    return nullptr;
}

}  // namespace corvane
