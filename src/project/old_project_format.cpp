// Reader of the project files written by the previous generation of the IDE:
// five "#" lines, then items selected by "%" lines whose values follow on
// lines in brackets.
#include <array>
#include <optional>

#include "project/project_file_format.h"
#include "project/text_lines.h"

namespace corvane {

namespace {

constexpr size_t kItemLinePrefix = 10;
constexpr size_t kHeaderLines = 5;

enum class Item {
    Name,
    Ignored,
    Core,
    MakefileName,
    Target,
    CompileOptions,
    ArchiverOptions,
    LinkerOptions,
    LinkScript,
    SourceFile,
    HeaderFile,
    OtherFile,
    LibraryFile,
    IncludeDir,
    LibraryDir,
    CDefines,
    OutputDir,
    ObjectDir,
    DebuggerScript,
};

std::optional<Item> ItemTagged(std::string_view tag) {
    static constexpr std::array<std::pair<std::string_view, Item>, 22> kTags{{
        {"1 ", Item::Name},
        {"2 ", Item::Ignored},
        {"3 ", Item::Core},
        {"4 ", Item::MakefileName},
        {"5 ", Item::Target},
        {"6 ", Item::CompileOptions},
        {"7 ", Item::ArchiverOptions},
        {"8 - 1 ", Item::LinkerOptions},
        {"8 - 2 ", Item::LinkScript},
        {"9 - 1 ", Item::SourceFile},
        {"9 - 2 ", Item::HeaderFile},
        {"9 - 3 ", Item::OtherFile},
        {"10 ", Item::LibraryFile},
        {"11 ", Item::IncludeDir},
        {"12 ", Item::LibraryDir},
        {"13 ", Item::CDefines},
        {"14 ", Item::OutputDir},
        {"15 ", Item::ObjectDir},
        {"16 ", Item::DebuggerScript},
        {"17 ", Item::Ignored},
        {"18 ", Item::Ignored},
        {"19 ", Item::Ignored},
    }};
    for (const auto& [text, item] : kTags)
        if (text == tag) return item;
    return std::nullopt;
}

void RemoveAll(std::string& text, std::string_view what) {
    for (size_t pos; (pos = text.find(what)) != std::string::npos;) text.erase(pos, what.size());
}

std::string WithoutBrackets(std::string_view line) {
    std::string text(line);
    RemoveAll(text, "[");
    RemoveAll(text, "]");
    return text;
}

std::string TrimBlanks(std::string_view text) {
    size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return "";
    size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::string TrimLeadingBlanks(std::string_view text) {
    size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? "" : std::string(text.substr(first));
}

// Removes `what` when it occurs after the first character; says whether it did.
bool TakeAfterFirst(std::string& text, std::string_view what) {
    size_t pos = text.find(what);
    if (pos == std::string::npos || pos == 0) return false;
    text.erase(pos, what.size());
    return true;
}

void ReadCompileOptions(std::string_view line, Project& p) {
    std::string text = WithoutBrackets(line);
    size_t g = text.find("-g");
    p.debugInfo = g != std::string::npos;
    if (p.debugInfo) text.erase(g, 2);
    size_t o = text.find("-O");
    p.optimisationLevel = 0;
    if (o != std::string::npos) {
        if (o + 2 < text.size()) p.optimisationLevel = text[o + 2] - '0';
        text.erase(o, 3);
    }
    p.cFlags = TrimBlanks(text);
}

void ReadArchiverOptions(std::string_view line, Project& p) {
    std::string text = WithoutBrackets(line);
    if (TakeAfterFirst(text, "-g")) p.debugInfo = true;
    p.arFlags = TrimBlanks(text);
}

void ReadLinkerOptions(std::string_view line, Project& p) {
    std::string text = WithoutBrackets(line);
    if (TakeAfterFirst(text, "-g")) p.debugInfo = true;
    if (TakeAfterFirst(text, "-Xlinker -relax")) p.ldRelax = true;
    p.ldFlags = TrimBlanks(text);
}

void ApplyValue(Item item, std::string_view line, Project& p) {
    std::string trimmed = TrimLeadingBlanks(line);
    std::string value = trimmed.size() >= 2 ? trimmed.substr(1, trimmed.size() - 2) : "";
    switch (item) {
        case Item::Name:
            RemoveAll(value, ".epj");
            p.name = value;
            break;
        case Item::Ignored:
            break;
        case Item::Core:
            p.core = value;
            break;
        case Item::MakefileName:
            p.makefileName = value;
            break;
        case Item::Target:
            p.target = value;
            break;
        case Item::CompileOptions:
            ReadCompileOptions(line, p);
            break;
        case Item::ArchiverOptions:
            ReadArchiverOptions(line, p);
            break;
        case Item::LinkerOptions:
            ReadLinkerOptions(line, p);
            break;
        case Item::LinkScript:
            p.linkScript = value;
            break;
        case Item::SourceFile:
            p.sourceFiles.push_back({value, true, ""});
            break;
        case Item::HeaderFile:
            p.headerFiles.push_back(value);
            break;
        case Item::OtherFile:
            p.otherFiles.push_back(value);
            break;
        case Item::LibraryFile:
            p.libraryFiles.push_back(value);
            break;
        case Item::IncludeDir:
            p.includeDirs.push_back(value);
            break;
        case Item::LibraryDir:
            p.libraryDirs.push_back(value);
            break;
        case Item::CDefines:
            p.cDefines = TrimLeadingBlanks(value);
            break;
        case Item::OutputDir:
            if (value != "./") p.outputDir = value;
            break;
        case Item::ObjectDir:
            if (value != "./") p.objectDir = value;
            break;
        case Item::DebuggerScript:
            p.debuggerScript += line;
            break;
    }
}

}  // namespace

bool ReadOldProjectText(std::string_view bytes, Project& project) {
    if (bytes.find('\0') != std::string_view::npos) return false;  // not text
    auto lines = ReadTextLines(bytes);
    if (lines.size() < kHeaderLines) return false;
    for (size_t i = 0; i < kHeaderLines; ++i)
        if (!lines[i].starts_with('#')) return false;

    std::optional<Item> item;
    for (size_t i = kHeaderLines; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        if (line.starts_with('%')) {
            std::string_view rest = line.substr(std::min(line.size(), kItemLinePrefix));
            size_t colon = rest.find(':');
            if (colon == std::string_view::npos) return false;
            item = ItemTagged(rest.substr(0, colon));
            if (!item) return false;
        } else if (line.starts_with('[')) {
            if (item) ApplyValue(*item, line, project);
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace corvane
