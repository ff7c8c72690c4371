#include <array>
#include <optional>

#include "common/text_util.h"
#include "project/project_file_format.h"
#include "project/project_keys.h"
#include "project/text_lines.h"

namespace corvane {

namespace {

enum class Section {
    None,
    Project,
    Author,
    Makefile,
    SourceFile,
    HeaderFile,
    LibraryFile,
    EtcFile,
    Debug,
    Debug2,
    Breakpoint
};

std::optional<Section> SectionNamed(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, Section>, 10> kSections{{
        {"Project", Section::Project},
        {"Author", Section::Author},
        {"Makefile", Section::Makefile},
        {"SourceFile", Section::SourceFile},
        {"HeaderFile", Section::HeaderFile},
        {"LibraryFile", Section::LibraryFile},
        {"EtcFile", Section::EtcFile},
        {"Debug", Section::Debug},
        {"Debug2", Section::Debug2},
        {"Breakpoint", Section::Breakpoint},
    }};
    for (const auto& [text, section] : kSections)
        if (text == name) return section;
    return std::nullopt;
}

bool IsTrueNoCase(std::string_view value) {
    return EqualsNoCase(value, "true");
}

// Each piece before a ";" counts, even an empty one; the text after the last
// ";" only when it is not empty.
void AppendDirectoryList(std::string_view value, std::vector<std::string>& list) {
    size_t start = 0;
    for (size_t semi; (semi = value.find(';', start)) != std::string_view::npos; start = semi + 1)
        list.emplace_back(value.substr(start, semi - start));
    if (start < value.size()) list.emplace_back(value.substr(start));
}

void SetProjectKey(Project& p, std::string_view key, std::string_view value) {
    using K = ProjectKey::Kind;
    for (const auto& entry : ProjectSectionKeys()) {
        if (key != entry.key) continue;
        switch (entry.kind) {
            case K::Type:
                if (EqualsNoCase(value, "LIB")) p.executable = false;
                [[fallthrough]];
            case K::Version:
            case K::Text:
                p.*entry.text = value;
                break;
            case K::Bool:
                p.*entry.flag = IsTrueNoCase(value);
                break;
            case K::List:
                AppendDirectoryList(value, p.*entry.list);
                break;
            case K::Level:
                p.optimisationLevel = LeadingNumber(value);
                break;
        }
        return;
    }
}

// "file=line" or "file=line,H" (the letter in any case) for a hardware one.
void AddBreakpointLine(BreakpointList& list, std::string_view key, std::string_view value) {
    size_t comma = value.find(',');
    if (comma == std::string_view::npos) {
        list.Add(key, value, BreakpointKind::Software);
        return;
    }
    bool hardware = EqualsNoCase(value.substr(comma + 1), "H");
    list.Add(key, value.substr(0, comma),
             hardware ? BreakpointKind::Hardware : BreakpointKind::Software);
}

class ProjectTextReader {
  public:
    explicit ProjectTextReader(Project& project) : p_(project) {}

    void ReadLine(std::string_view line) {
        size_t first = FirstNonBlank(line);
        if (line.substr(first).starts_with("//")) return;
        if (first < line.size() && line[first] == '[' && EnterSection(line.substr(first))) return;
        ReadSectionLine(line);
    }

  private:
    // False for an unknown section name: the line then belongs to the
    // section that is current.
    bool EnterSection(std::string_view header) {
        if (header.size() < 2) return false;
        auto section = SectionNamed(header.substr(1, header.size() - 2));
        if (!section) return false;
        section_ = *section;
        if (section_ == Section::SourceFile) source_ = SourceFileEntry{};
        return true;
    }

    void ReadSectionLine(std::string_view line) {
        if (section_ == Section::Debug2) {
            if (!p_.debuggerScript.empty()) p_.debuggerScript += "\r\n";
            p_.debuggerScript += line;
            return;
        }
        size_t eq = line.find('=');
        if (eq == std::string_view::npos) return;
        std::string_view key = line.substr(0, eq);
        std::string_view value = line.substr(eq + 1);
        switch (section_) {
            case Section::Project:
                SetProjectKey(p_, key, value);
                break;
            case Section::Makefile:
                if (key == "Name") p_.makefileName = value;
                if (key == "Options") p_.makefileOptions = value;
                break;
            case Section::Author:
                if (key == "Version") p_.authorVersion = value;
                if (key == "Name") p_.authorName = value;
                if (key == "Description") p_.description = value;
                break;
            case Section::SourceFile:
                ReadSourceFileKey(key, value);
                break;
            case Section::HeaderFile:
                AppendName(key, value, p_.headerFiles);
                break;
            case Section::LibraryFile:
                AppendName(key, value, p_.libraryFiles);
                break;
            case Section::EtcFile:
                AppendName(key, value, p_.otherFiles);
                break;
            case Section::Breakpoint:
                AddBreakpointLine(p_.breakpoints, key, value);
                break;
            case Section::None:
            case Section::Debug:
            case Section::Debug2:
                break;
        }
    }

    // The entry joins the list at its FLAGS line, which every written entry has.
    void ReadSourceFileKey(std::string_view key, std::string_view value) {
        if (key == "Name") source_.name = value;
        if (key == "UseDefautOptions") source_.useDefaultOptions = value == "true";
        if (key == "FLAGS") {
            source_.flags = value;
            p_.sourceFiles.push_back(source_);
        }
    }

    static void AppendName(std::string_view key, std::string_view value,
                           std::vector<std::string>& list) {
        if (key == "Name") list.emplace_back(value);
    }

    Project& p_;
    Section section_ = Section::None;
    SourceFileEntry source_;
};

}  // namespace

bool IsOldProjectFormat(std::string_view bytes) {
    size_t first = bytes.find_first_not_of(' ');
    return first != std::string_view::npos && bytes[first] == '#';
}

bool IsProjectFileText(std::string_view bytes) {
    if (!IsTextWithFirstLine(bytes, kProjectFileFirstLine)) return false;
    for (const auto& line : ReadTextLines(bytes))
        if (std::string_view(line).substr(FirstNonBlank(line)) == "[Project]") return true;
    return false;
}

void ReadProjectText(std::string_view bytes, Project& project) {
    ProjectTextReader reader(project);
    for (const auto& line : ReadTextLines(bytes)) reader.ReadLine(line);
}

}  // namespace corvane
