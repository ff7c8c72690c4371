#include "project/wizard_project.h"

#include <algorithm>

#include "common/text_util.h"
#include "project/processor_core.h"
#include "project/project_keys.h"

namespace corvane {

namespace {

// A value is written as the rest of its "key=value" line, so a line break
// in it would read back as a line of its own.
bool IsOneLine(std::string_view value) {
    return value.find_first_of("\r\n") == std::string_view::npos;
}

bool ReadBool(std::string_view value, bool& out) {
    if (EqualsNoCase(value, "true")) return out = true, true;
    if (EqualsNoCase(value, "false")) return out = false, true;
    return false;
}

// Each piece before a ";" is an element; a last piece without its ";" too.
std::vector<std::string> SplitDirectoryList(std::string_view value) {
    std::vector<std::string> list;
    size_t start = 0;
    for (size_t semi; (semi = value.find(';', start)) != std::string_view::npos; start = semi + 1)
        list.emplace_back(value.substr(start, semi - start));
    if (start < value.size()) list.emplace_back(value.substr(start));
    return list;
}

std::string JoinDirectoryList(const std::vector<std::string>& list) {
    std::string text;
    for (const auto& item : list) text += item + ";";
    return text;
}

// Script lines the reader would take for a comment or a section header.
bool IsScriptLineKept(std::string_view line) {
    size_t first = line.find_first_not_of(' ');
    if (first == std::string_view::npos) return true;
    return !line.substr(first).starts_with("//") && line[first] != '[';
}

std::string* AuthorField(Project& p, std::string_view key) {
    if (key == "Version") return &p.authorVersion;
    if (key == "Name") return &p.authorName;
    if (key == "Description") return &p.description;
    return nullptr;
}

std::string* MakefileField(Project& p, std::string_view key) {
    if (key == "Name") return &p.makefileName;
    if (key == "Options") return &p.makefileOptions;
    return nullptr;
}

std::vector<std::string>* NameList(Project& p, std::string_view list) {
    if (list == "HeaderFile") return &p.headerFiles;
    if (list == "LibraryFile") return &p.libraryFiles;
    if (list == "EtcFile") return &p.otherFiles;
    if (list == "IncDir") return &p.includeDirs;
    if (list == "LibDir") return &p.libraryDirs;
    return nullptr;
}

const ProjectKey* FindProjectKey(std::string_view key) {
    for (const auto& entry : ProjectSectionKeys())
        if (key == entry.key) return &entry;
    return nullptr;
}

std::string_view Text(const char* text) {
    return text ? std::string_view(text) : std::string_view();
}

WizardProject& Self(corvane_project* p) {
    return *static_cast<WizardProject*>(p->host_data);
}

// No exception may cross into a plug-in.
template <typename F>
auto Guarded(F f, decltype(f()) failed) noexcept -> decltype(f()) {
    try {
        return f();
    } catch (...) {
        return failed;
    }
}

int SetNameCall(corvane_project* p, const char* name) {
    return Guarded([&] { return Self(p).SetName(Text(name)) ? 1 : 0; }, 0);
}

int SetValueCall(corvane_project* p, const char* section, const char* key, const char* value) {
    return Guarded([&] { return Self(p).SetValue(Text(section), Text(key), Text(value)) ? 1 : 0; },
                   0);
}

const char* GetValueCall(corvane_project* p, const char* section, const char* key) {
    return Guarded([&] { return Self(p).ValueText(Text(section), Text(key)); }, nullptr);
}

int AppendCall(corvane_project* p, const char* list, const char* value) {
    return Guarded([&] { return Self(p).Append(Text(list), Text(value)) ? 1 : 0; }, 0);
}

int AddSourceFileCall(corvane_project* p, const char* name, int useDefault, const char* flags) {
    return Guarded(
        [&] { return Self(p).AddSourceFile(Text(name), useDefault != 0, Text(flags)) ? 1 : 0; }, 0);
}

int AddBreakpointCall(corvane_project* p, const char* file, int line, int hardware) {
    return Guarded([&] { return Self(p).AddBreakpoint(Text(file), line, hardware != 0) ? 1 : 0; },
                   0);
}

int ChooseCall(corvane_project* p, const char* title, const char* prompt,
               const char* const* choices, int count, int initial) {
    return Guarded(
        [&] {
            if (count <= 0 || !choices) return -1;
            std::vector<std::string> items;
            for (int i = 0; i < count; ++i) items.emplace_back(Text(choices[i]));
            return Self(p).Choose(std::string(Text(title)), std::string(Text(prompt)), items,
                                  std::clamp(initial, 0, count - 1));
        },
        -1);
}

void MessageCall(corvane_project* p, const char* text) {
    Guarded([&] { return Self(p).Message(std::string(Text(text))), 0; }, 0);
}

}  // namespace

WizardProject::WizardProject(Project& project, WizardPages& pages, std::string projectName)
    : project_(project), pages_(pages), name_(std::move(projectName)) {
    project_.name = name_;
    interface_.struct_size = sizeof(corvane_project);
    interface_.api_version = CORVANE_WIZARD_API_VERSION;
    interface_.host_data = this;
    interface_.set_name = SetNameCall;
    interface_.set_value = SetValueCall;
    interface_.get_value = GetValueCall;
    interface_.append = AppendCall;
    interface_.add_source_file = AddSourceFileCall;
    interface_.add_breakpoint = AddBreakpointCall;
    interface_.choose = ChooseCall;
    interface_.message = MessageCall;
}

bool WizardProject::SetName(std::string_view name) {
    // The project file and the solution entry are both named after the name
    // the user typed; a project saved under another name could not be found.
    return name == name_;
}

const char* WizardProject::ValueText(std::string_view section, std::string_view key) {
    auto value = GetValue(section, key);
    if (!value) return nullptr;
    returned_ = std::move(*value);
    return returned_.c_str();
}

int WizardProject::Choose(const std::string& title, const std::string& prompt,
                          const std::vector<std::string>& choices, int initial) {
    int chosen = pages_.Choose(title, prompt, choices, initial);
    return chosen >= 0 && chosen < static_cast<int>(choices.size()) ? chosen : -1;
}

void WizardProject::Message(const std::string& text) {
    pages_.Message(text);
}

bool WizardProject::SetValue(std::string_view section, std::string_view key,
                             std::string_view value) {
    if (section == "Project") return SetProjectValue(key, value);
    if (section == "Debug2") return key.empty() && SetDebuggerScript(value);
    std::string* field = section == "Makefile" ? MakefileField(project_, key)
                         : section == "Author" ? AuthorField(project_, key)
                                               : nullptr;
    if (!field || !IsOneLine(value)) return false;
    if (section == "Makefile" && key == "Name" && value.empty()) return false;
    *field = value;
    project_.ProjectModified = true;
    return true;
}

bool WizardProject::SetProjectValue(std::string_view key, std::string_view value) {
    using K = ProjectKey::Kind;
    const ProjectKey* entry = FindProjectKey(key);
    if (!entry || !IsOneLine(value)) return false;
    switch (entry->kind) {
        case K::Type:
            if (!EqualsNoCase(value, "ELF") && !EqualsNoCase(value, "LIB")) return false;
            project_.executable = !EqualsNoCase(value, "LIB");
            project_.*entry->text = value;
            break;
        case K::Version:
            project_.*entry->text = value;
            break;
        case K::Text:
            if (key == "Core" && !FindCoreExact(value)) return false;
            project_.*entry->text = value;
            break;
        case K::Bool:
            if (!ReadBool(value, project_.*entry->flag)) return false;
            break;
        case K::Level:
            if (value.size() != 1 || value[0] < '0' || value[0] > '3') return false;
            project_.optimisationLevel = value[0] - '0';
            break;
        case K::List:
            project_.*entry->list = SplitDirectoryList(value);
            break;
    }
    project_.ProjectModified = true;
    return true;
}

bool WizardProject::SetDebuggerScript(std::string_view script) {
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i <= script.size(); ++i) {
        if (i < script.size() && script[i] != '\n' && script[i] != '\r') {
            line += script[i];
            continue;
        }
        if (i + 1 < script.size() && script[i] == '\r' && script[i + 1] == '\n') ++i;
        if (!IsScriptLineKept(line)) return false;
        lines.push_back(std::move(line));
        line.clear();
    }
    // A final line break ends the last line rather than starting an empty one.
    if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
    std::string joined;
    for (size_t i = 0; i < lines.size(); ++i) joined += (i ? "\r\n" : "") + lines[i];
    project_.debuggerScript = std::move(joined);
    project_.ProjectModified = true;
    return true;
}

std::optional<std::string> WizardProject::GetValue(std::string_view section,
                                                   std::string_view key) const {
    using K = ProjectKey::Kind;
    Project& p = project_;
    if (section == "Debug2") {
        if (!key.empty()) return std::nullopt;
        std::string script = p.debuggerScript;
        for (size_t at; (at = script.find("\r\n")) != std::string::npos;) script.erase(at, 1);
        return script;
    }
    if (section == "Makefile" || section == "Author") {
        std::string* field = section == "Makefile" ? MakefileField(p, key) : AuthorField(p, key);
        return field ? std::optional<std::string>(*field) : std::nullopt;
    }
    const ProjectKey* entry = section == "Project" ? FindProjectKey(key) : nullptr;
    if (!entry) return std::nullopt;
    switch (entry->kind) {
        case K::Type:
        case K::Version:
        case K::Text:
            return p.*entry->text;
        case K::Bool:
            return std::string(p.*entry->flag ? "true" : "false");
        case K::Level:
            return std::to_string(p.optimisationLevel);
        case K::List:
            return JoinDirectoryList(p.*entry->list);
    }
    return std::nullopt;
}

bool WizardProject::Append(std::string_view list, std::string_view value) {
    std::vector<std::string>* names = NameList(project_, list);
    if (!names || value.empty() || !IsOneLine(value)) return false;
    const bool directories = list == "IncDir" || list == "LibDir";
    if (directories && value.find(';') != std::string_view::npos) return false;
    names->emplace_back(value);
    if (list == "HeaderFile" || list == "EtcFile")
        project_.ProjectListModified = true;
    else
        project_.ProjectModified = true;
    return true;
}

bool WizardProject::AddSourceFile(std::string_view name, bool useDefaultOptions,
                                  std::string_view flags) {
    if (name.empty() || !IsOneLine(name) || !IsOneLine(flags)) return false;
    project_.sourceFiles.push_back(
        SourceFileEntry{std::string(name), useDefaultOptions, std::string(flags)});
    project_.ProjectModified = true;
    return true;
}

bool WizardProject::AddBreakpoint(std::string_view file, int line, bool hardware) {
    // Stored as "file=line": the file name ends at the first "=".
    if (file.empty() || line < 1 || file.find('=') != std::string_view::npos || !IsOneLine(file))
        return false;
    project_.breakpoints.AddLine(file, line,
                                 hardware ? BreakpointKind::Hardware : BreakpointKind::Software);
    return true;
}

}  // namespace corvane
