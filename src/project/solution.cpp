#include "project/solution.h"

#include "common/atomic_file.h"
#include "common/show_message.h"
#include "project/path_parts.h"
#include "project/solution_file_format.h"

namespace corvane {

void Solution::SetFilePath(const std::string& path) {
    filePath = AbsolutePath(path);
    PathParts parts = SplitPath(filePath);
    directory = parts.directory;
    name = parts.baseName;
}

bool Solution::SolutionSave(const std::optional<ActiveSourceView>& view) {
    // A solution file that cannot be written is reported, and the solution
    // stays modified; closing still goes on, and the projects are saved
    // regardless.
    const std::string path = JoinPath(directory, name + ".esl");
    const bool written = WriteFileAtomically(path, WriteSolutionText(*this, view));
    if (!written) ShowMessage(path + "\nCannot Save File", MessageKind::Stop);
    lastOpenedFile = view ? StoredDocumentTitle(view->title) : "";
    lastOpenedLine = view ? view->line : 0;

    // A project that cannot be saved tells the user itself and keeps its
    // changes in memory.
    bool projectsSaved = true;
    for (const auto& entry : projects)
        if (entry->project && !entry->project->ProjectSave()) projectsSaved = false;
    if (written) modified = false;
    return written && projectsSaved;
}

int Solution::ActiveIndex() const {
    for (size_t i = 0; i < projects.size(); ++i)
        if (projects[i].get() == active_) return static_cast<int>(i);
    return -1;
}

bool Solution::SetActive(int index) {
    if (index < 0 || index >= static_cast<int>(projects.size())) return false;
    ProjectEntry* entry = projects[static_cast<size_t>(index)].get();
    if (entry == active_) return false;
    active_ = entry;
    return true;
}

ProjectEntry& Solution::AppendEntry(std::string entryName, std::unique_ptr<Project> project) {
    projects.push_back(
        std::make_unique<ProjectEntry>(ProjectEntry{std::move(entryName), std::move(project)}));
    return *projects.back();
}

int Solution::RemoveEntry(int index) {
    if (index < 0 || index >= static_cast<int>(projects.size())) return -1;
    auto it = projects.begin() + index;
    if (it->get() == active_) active_ = nullptr;
    projects.erase(it);
    modified = true;
    if (projects.empty()) return -1;
    return index > 0 ? index - 1 : 0;
}

ProjectEntry* Solution::FindByProjectPath(const std::string& projectFilePath) const {
    for (const auto& entry : projects)
        if (entry->project && entry->project->filePath == projectFilePath) return entry.get();
    return nullptr;
}

}  // namespace corvane
