#include "project/project_files.h"

#include <algorithm>

#include "common/relative_name.h"

namespace corvane {

namespace {

const std::array<FileGroupPage, 4> kPages = {{
    {FileGroup::Source, "Source Files",
     "C,Asm Source File(*.c,*.S,*.s)|*.c;*.s;*.S|All Files(*.*)|*.*||"},
    {FileGroup::Header, "Header Files", "Header File(*.h,*.H)|*.h;*.H|All Files(*.*)|*.*||"},
    {FileGroup::Library, "Library Files", "Static Library Source File(*.a)|lib*.a|"},
    {FileGroup::Other, "Independent Files", ""},
}};

std::vector<std::string> NamesOf(const FileList& list) {
    std::vector<std::string> names;
    for (const FileListEntry& entry : list) names.push_back(entry.name);
    return names;
}

std::vector<std::string> SourceNames(const Project& project) {
    std::vector<std::string> names;
    for (const SourceFileEntry& file : project.sourceFiles) names.push_back(file.name);
    return names;
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The names of before missing from after, and those of after that are not
// in before or were entered anew.
FileListChange Difference(const std::vector<std::string>& before, const FileList& after) {
    FileListChange change;
    const std::vector<std::string> kept = NamesOf(after);
    for (const std::string& name : before)
        if (!Contains(kept, name)) change.removed.push_back(name);
    for (const FileListEntry& entry : after)
        if (entry.entered || !Contains(before, entry.name)) {
            if (entry.entered && Contains(before, entry.name)) change.removed.push_back(entry.name);
            change.added.push_back(entry.name);
        }
    return change;
}

void ApplySources(Project& project, const FileList& list) {
    std::vector<SourceFileEntry> rebuilt;
    for (const FileListEntry& entry : list) {
        auto old = std::find_if(project.sourceFiles.begin(), project.sourceFiles.end(),
                                [&entry](const auto& file) { return file.name == entry.name; });
        rebuilt.push_back(!entry.entered && old != project.sourceFiles.end()
                              ? *old
                              : SourceFileEntry{entry.name, true, ""});
    }
    project.sourceFiles = std::move(rebuilt);
    project.ProjectModified = project.ProjectListModified = true;
}

void ApplyLibraries(Project& project, const FileList& list) {
    project.libraryFiles = NamesOf(list);
    for (const std::string& name : project.libraryFiles) {
        std::size_t slash = name.rfind('/');
        if (slash == std::string::npos) continue;
        std::string directory = name.substr(0, slash);
        if (!Contains(project.libraryDirs, directory)) project.libraryDirs.push_back(directory);
    }
    project.ProjectModified = true;
}

}  // namespace

const std::array<FileGroupPage, 4>& FileGroupPages() {
    return kPages;
}

FileList FileListOf(const Project& project, FileGroup group) {
    std::vector<std::string> names;
    switch (group) {
        case FileGroup::Source:
            names = SourceNames(project);
            break;
        case FileGroup::Header:
            names = project.headerFiles;
            break;
        case FileGroup::Library:
            names = project.libraryFiles;
            break;
        case FileGroup::Other:
            names = project.otherFiles;
            break;
    }
    FileList list;
    for (std::string& name : names) list.push_back({std::move(name), false});
    return list;
}

std::string StoredFileName(std::string_view text, const std::string& projectDirectory) {
    return text.starts_with('/') ? RelativeName(text, projectDirectory) : std::string(text);
}

std::optional<std::string> RefusalOfFileName(std::string_view name) {
    if (name.find_first_of("\r\n") != std::string_view::npos)
        return "A file name cannot hold a line break: the project file keeps one name per line.";
    return std::nullopt;
}

std::optional<std::string> DuplicateMessage(const FileList& list, std::size_t index) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (i != index && list[i].name == list[index].name)
            return list[i].name + " is already exist in this folder";
    return std::nullopt;
}

FileListChange ApplyFileList(Project& project, FileGroup group, const FileList& list) {
    const FileList before = FileListOf(project, group);
    std::vector<std::string> oldNames = NamesOf(before), newNames = NamesOf(list);
    std::ranges::sort(oldNames);
    std::ranges::sort(newNames);
    const bool entered = std::ranges::any_of(list, &FileListEntry::entered);
    if (oldNames == newNames && !entered) return {};
    FileListChange change = Difference(NamesOf(before), list);
    switch (group) {
        case FileGroup::Source:
            ApplySources(project, list);
            return change;
        case FileGroup::Header:
            project.headerFiles = NamesOf(list);
            project.ProjectListModified = true;
            return change;
        case FileGroup::Library:
            ApplyLibraries(project, list);
            return {};
        case FileGroup::Other:
            project.otherFiles = NamesOf(list);
            project.ProjectListModified = true;
            return {};
    }
    return {};
}

}  // namespace corvane
