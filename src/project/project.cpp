#include "project/project.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <utility>

#include "common/atomic_file.h"
#include "common/show_message.h"
#include "project/old_project_conversion.h"
#include "project/path_parts.h"
#include "project/project_file_format.h"

namespace corvane {

namespace {

std::mutex g_generatorMutex;
MakefileGeneratorHook g_generator;
MakefileScheduler g_scheduler;

bool ReadProjectFile(const std::string& path, std::string& bytes) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec) && ReadWholeFile(path, bytes);
}

bool IsProjectInEitherFormat(std::string_view bytes) {
    Project scratch;
    return IsOldProjectFormat(bytes) ? ReadOldProjectText(bytes, scratch)
                                     : IsProjectFileText(bytes);
}

void TellNotAProjectFile(const std::string& path) {
    ShowMessage(path + "\nThis is not a project file that Corvane can read: it is left as it is.",
                MessageKind::Stop);
}

}  // namespace

bool ReportNotAProjectFile(const std::string& path) {
    std::string bytes;
    if (!ReadProjectFile(path, bytes) || IsProjectInEitherFormat(bytes)) return false;
    TellNotAProjectFile(path);
    return true;
}

MakefileGeneratorHook SetMakefileGenerator(MakefileGeneratorHook hook) {
    std::lock_guard lock(g_generatorMutex);
    return std::exchange(g_generator, std::move(hook));
}

MakefileResult RegenerateMakefile(Project& project, DependencyRescan rescan) {
    MakefileGeneratorHook generator;
    {
        std::lock_guard lock(g_generatorMutex);
        generator = g_generator;
    }
    return generator ? generator(project, rescan) : MakefileResult::Written;
}

MakefileScheduler SetMakefileScheduler(MakefileScheduler scheduler) {
    std::lock_guard lock(g_generatorMutex);
    return std::exchange(g_scheduler, std::move(scheduler));
}

namespace {

void MakeMakefileAfterSave(Project& project) {
    MakefileScheduler scheduler;
    {
        std::lock_guard lock(g_generatorMutex);
        scheduler = g_scheduler;
    }
    if (scheduler)
        scheduler(project);
    else
        RegenerateMakefile(project);
}

}  // namespace

bool Project::ProjectOpen(const std::string& path) {
    filePath = AbsolutePath(path);
    PathParts parts = SplitPath(filePath);
    directory = parts.directory;
    name = parts.baseName;

    std::string bytes;
    if (!ReadProjectFile(filePath, bytes)) return false;
    if (!IsProjectInEitherFormat(bytes)) {
        TellNotAProjectFile(filePath);
        return false;
    }
    if (IsOldProjectFormat(bytes)) return OpenOldProject(*this, bytes);
    ReadProjectText(bytes, *this);
    ProjectModified = false;
    ProjectListModified = false;
    return true;
}

bool Project::ProjectSave() {
    if (!ProjectModified && !ProjectListModified) return true;
    if (!WriteProjectFile()) return false;
    MakeMakefileAfterSave(*this);
    return true;
}

bool Project::FileIsInOldFormat() const {
    std::string bytes;
    return ReadProjectFile(JoinPath(directory, name + ".epj"), bytes) && IsOldProjectFormat(bytes);
}

bool Project::WriteProjectFile() {
    const std::string path = JoinPath(directory, name + ".epj");
    // Only a project file of the current format is replaced by a save.
    std::string bytes;
    if (ReadProjectFile(path, bytes) && !bytes.empty() && !IsProjectFileText(bytes)) {
        if (IsProjectInEitherFormat(bytes))
            ShowMessage(path +
                            "\nThis project is in the format of an earlier version and was not "
                            "converted: it is left as it is.",
                        MessageKind::Stop);
        else
            TellNotAProjectFile(path);
        return false;
    }
    if (!WriteFileAtomically(path, WriteProjectText(*this))) {
        ShowMessage(path + "\nCannot Save File", MessageKind::Stop);
        return false;
    }
    // Cleared before the Makefile is made: a generator that fails sets
    // ProjectModified again so that the next save retries it.
    ProjectModified = false;
    ProjectListModified = false;
    return true;
}

bool Project::RemoveFile(std::string_view fileName) {
    auto source = std::find_if(sourceFiles.begin(), sourceFiles.end(),
                               [&](const SourceFileEntry& e) { return e.name == fileName; });
    if (source != sourceFiles.end()) {
        sourceFiles.erase(source);
        ProjectModified = true;
        return true;
    }
    for (auto* list : {&headerFiles, &otherFiles}) {
        auto it = std::find(list->begin(), list->end(), fileName);
        if (it != list->end()) {
            list->erase(it);
            ProjectListModified = true;
            return true;
        }
    }
    if (!linkScript.empty() && linkScript == fileName) {
        linkScript.clear();
        ProjectModified = true;
        return true;
    }
    return false;
}

}  // namespace corvane
