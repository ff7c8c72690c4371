// Values of the Project Settings items, the refusal of values that would
// break the project file, the Makefile or a command line, and the write-back.
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>

#include "common/relative_name.h"
#include "project/explorer_items.h"
#include "project/processor_core.h"
#include "project/project_settings.h"

namespace corvane {

namespace {

std::string_view Bool(bool value) {
    return value ? "true" : "false";
}

bool HoldsLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// True when the relative path climbs above its starting folder at any point.
bool LeavesFolder(std::string_view path) {
    if (path.starts_with('/')) return false;
    int depth = 0;
    while (!path.empty()) {
        std::size_t end = path.find_first_of("/\\");
        std::string_view part = path.substr(0, end);
        if (part == "..")
            --depth;
        else if (!part.empty() && part != ".")
            ++depth;
        if (depth < 0) return true;
        path.remove_prefix(end == std::string_view::npos ? path.size() : end + 1);
    }
    return false;
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string WithoutBlanks(std::string text) {
    std::erase(text, ' ');
    return text;
}

// The list's entries with the full paths made relative to the directory.
std::vector<std::string> RelativeEntries(const std::vector<std::string>& entries,
                                         const std::string& directory) {
    std::vector<std::string> result;
    for (const std::string& entry : entries)
        result.push_back(entry.starts_with('/') ? RelativeName(entry, directory) : entry);
    return result;
}

// The text of a field as the project stores it: C definitions without
// blanks ("A, B" becomes "A,B"); the C++ ones keep them as typed.
std::string StoredText(const Project& draft, std::string Project::*field) {
    return field == &Project::cDefines ? WithoutBlanks(draft.*field) : draft.*field;
}

std::optional<std::string> RefusalOfDraft(const Project& draft) {
    auto refuse = [&draft](const SettingItem& item,
                           const SourceFileEntry* file) -> std::optional<std::string> {
        if (item.kind == SettingKind::ReadOnly) return std::nullopt;
        return RefusalOf(item, ItemValue(draft, item, file));
    };
    for (const SourceFileEntry& file : draft.sourceFiles)
        for (const SettingItem& item : SourceFilePage().items)
            if (auto refusal = refuse(item, &file)) return refusal;
    for (const SettingsPage& page : ProjectSettingsPages())
        for (const SettingItem& item : page.items)
            if (auto refusal = refuse(item, nullptr)) return refusal;
    for (const std::string& entry : draft.includeDirs)
        if (auto refusal = RefusalOfDirectory(entry, true)) return refusal;
    for (const std::string& entry : draft.libraryDirs)
        if (auto refusal = RefusalOfDirectory(entry, false)) return refusal;
    return std::nullopt;
}

}  // namespace

std::vector<std::string> ChoicesOf(const SettingItem& item) {
    std::vector<std::string> choices;
    if (std::get_if<SettingValue>(&item.field)) {
        for (std::string_view choice : OptimisationChoices()) choices.emplace_back(choice);
    } else {
        for (const ProcessorCore& core : ProcessorCores()) choices.emplace_back(core.name);
    }
    return choices;
}

std::string FormatWriteTime(std::optional<std::time_t> time) {
    std::tm parts{};
    if (!time || !gmtime_r(&*time, &parts)) return "Error....";
    char text[64];
    std::snprintf(text, sizeof text, "%d/%d/%d %d: %d: %d ", parts.tm_year + 1900, parts.tm_mon + 1,
                  parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
    return text;
}

std::optional<std::time_t> LastWriteTime(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    return status.st_mtime;
}

std::string ItemValue(const Project& project, const SettingItem& item,
                      const SourceFileEntry* file) {
    if (auto text = std::get_if<std::string Project::*>(&item.field)) return project.**text;
    if (auto flag = std::get_if<bool Project::*>(&item.field))
        return std::string(Bool(project.**flag));
    switch (std::get<SettingValue>(item.field)) {
        case SettingValue::ProjectName:
            return project.name;
        case SettingValue::ProjectDirectory:
            return project.directory;
        case SettingValue::ProjectFile:
            return project.filePath;
        case SettingValue::OutputType:
            return project.outputType;
        case SettingValue::SavedTime:
            return FormatWriteTime(LastWriteTime(project.filePath));
        case SettingValue::OptimisationLevel: {
            auto choices = OptimisationChoices();
            int level = project.optimisationLevel;
            return level >= 0 && level < int(choices.size()) ? std::string(choices[level]) : "";
        }
        case SettingValue::FilePath:
            return "[Project Path]/" + (file ? file->name : "");
        case SettingValue::FileWriteTime:
            return FormatWriteTime(
                file ? LastWriteTime(PathOfFileItem(file->name, project.directory)) : std::nullopt);
        case SettingValue::FileUseDefaultOptions:
            return std::string(Bool(file && file->useDefaultOptions));
        case SettingValue::FileFlags:
            return file ? file->flags : "";
    }
    return "";
}

std::optional<std::string> RefusalOf(const SettingItem& item, std::string_view value) {
    if (HoldsLineBreak(value))
        return Quoted(item.caption) +
               " cannot hold a line break: the project file keeps each value on one line.";
    auto text = std::get_if<std::string Project::*>(&item.field);
    if (!text) return std::nullopt;
    if (*text == &Project::target && value.empty()) return "The output file needs a name.";
    if ((*text == &Project::outputDir || *text == &Project::objectDir) && LeavesFolder(value))
        return "The " + std::string(*text == &Project::outputDir ? "output" : "object") +
               " directory " + Quoted(value) +
               " leaves the project folder; the build would write outside it.";
    return std::nullopt;
}

std::optional<std::string> RefusalOfDirectory(std::string_view entry, bool include) {
    std::string list = include ? "include" : "library";
    if (HoldsLineBreak(entry)) return "An " + list + " directory cannot hold a line break.";
    if (entry.find(';') != std::string_view::npos)
        return Quoted(entry) + " cannot be one " + list +
               " directory: \";\" separates the directories in the project file.";
    return std::nullopt;
}

void SetItemValue(Project& draft, const SettingItem& item, std::string_view value,
                  SourceFileEntry* file) {
    if (item.kind == SettingKind::ReadOnly) return;
    if (auto text = std::get_if<std::string Project::*>(&item.field)) {
        draft.** text = value;
    } else if (auto flag = std::get_if<bool Project::*>(&item.field)) {
        draft.** flag = value == "true";
    } else if (auto special = std::get<SettingValue>(item.field);
               special == SettingValue::OptimisationLevel) {
        auto choices = OptimisationChoices();
        auto chosen = std::find(choices.begin(), choices.end(), value);
        if (chosen != choices.end()) draft.optimisationLevel = int(chosen - choices.begin());
    } else if (file && special == SettingValue::FileUseDefaultOptions) {
        file->useDefaultOptions = value == "true";
    } else if (file && special == SettingValue::FileFlags) {
        file->flags = value;
    }
}

std::optional<std::string> ApplyProjectSettings(Project& project, const Project& draft) {
    if (auto refusal = RefusalOfDraft(draft)) return refusal;
    for (SourceFileEntry& file : project.sourceFiles) {
        auto edited = std::find_if(draft.sourceFiles.begin(), draft.sourceFiles.end(),
                                   [&file](const auto& e) { return e.name == file.name; });
        if (edited == draft.sourceFiles.end()) continue;
        file.useDefaultOptions = edited->useDefaultOptions;
        file.flags = edited->flags;
    }
    // Only a changed text is stored anew: an untouched definition list keeps
    // its blanks.
    for (const SettingsPage& page : ProjectSettingsPages())
        for (const SettingItem& item : page.items) {
            auto text = std::get_if<std::string Project::*>(&item.field);
            if (text && project.**text != draft.**text)
                project.** text = StoredText(draft, *text);
            else if (auto flag = std::get_if<bool Project::*>(&item.field))
                project.** flag = draft.**flag;
        }
    project.optimisationLevel = draft.optimisationLevel;
    project.includeDirs = RelativeEntries(draft.includeDirs, project.directory);
    project.libraryDirs = RelativeEntries(draft.libraryDirs, project.directory);
    project.ProjectModified = true;
    return std::nullopt;
}

}  // namespace corvane
