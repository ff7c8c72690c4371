#include "browse/tag_reader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace corvane {
namespace {

constexpr std::string_view kKeptKinds = "cdefgimnpstuvx";

// Pieces between TABs; runs of TABs separate like one.
std::vector<std::string> SplitAtTabs(std::string_view line) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start <= line.size()) {
        size_t end = line.find('\t', start);
        if (end == std::string_view::npos) end = line.size();
        if (end > start) pieces.emplace_back(line.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

// A search pattern may hold TABs of the source line: its pieces run up to the
// one that ends the address with ;" and are joined back without the TABs.
bool JoinPattern(std::vector<std::string>& pieces) {
    for (size_t last = 2; last < pieces.size(); ++last) {
        if (pieces[last].find(";\"") == std::string::npos) continue;
        for (size_t i = 3; i <= last; ++i) pieces[2] += pieces[i];
        pieces.erase(pieces.begin() + 3, pieces.begin() + static_cast<std::ptrdiff_t>(last) + 1);
        return true;
    }
    return false;
}

void EraseAll(std::string& text, std::string_view what) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at))
        text.erase(at, what.size());
}

std::string Trimmed(std::string_view text) {
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

// The source line out of the search pattern /^...$/;"
std::string CleanPattern(std::string pattern) {
    EraseAll(pattern, "/^");
    EraseAll(pattern, "$/;\"");
    EraseAll(pattern, "$/;");
    EraseAll(pattern, "$/");
    pattern = Trimmed(pattern);
    while (!pattern.empty() && pattern.back() == '{') pattern.pop_back();
    return pattern;
}

int LineNumber(std::string piece) {
    EraseAll(piece, "line:");
    const std::string digits = Trimmed(piece);
    int line = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), line);
    return line;
}

TagAccess AccessNamed(std::string_view name) {
    if (name == "private") return TagAccess::Private;
    if (name == "protected") return TagAccess::Protected;
    return TagAccess::Public;
}

void ReadFields(const std::vector<std::string>& pieces, TagEntry& entry) {
    for (size_t i = 5; i < pieces.size(); ++i) {
        const std::string_view field = pieces[i];
        for (std::string_view prefix : {"class:", "struct:"})
            if (field.starts_with(prefix) && field.size() > prefix.size())
                entry.scope = field.substr(prefix.size());
        if (field.starts_with("access:")) entry.access = AccessNamed(field.substr(7));
    }
}

ClassViewImage ByAccess(TagAccess access, std::array<ClassViewImage, 3> images) {
    return images[static_cast<size_t>(access)];
}

ClassViewImage FunctionImage(TagAccess access) {
    return ByAccess(access, {ClassViewImage::PublicFunction, ClassViewImage::ProtectedFunction,
                             ClassViewImage::PrivateFunction});
}

ClassViewImage VariableImage(TagAccess access) {
    return ByAccess(access, {ClassViewImage::PublicVariable, ClassViewImage::ProtectedVariable,
                             ClassViewImage::PrivateVariable});
}

bool IsCOrCppFile(std::string_view file) {
    const size_t dot = file.rfind('.');
    if (dot == std::string_view::npos) return false;
    std::string extension(file.substr(dot + 1));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    for (std::string_view known : {"C", "CPP", "H", "CXX", "HXX"})
        if (extension == known) return true;
    return false;
}

// Symbols without a class scope are grouped by what they are.
std::string KindGroup(char kind) {
    static const std::pair<char, const char*> kGroups[] = {
        {'d', "Macros"},     {'e', "Enum"},       {'m', "Members"},
        {'n', "Namespaces"}, {'p', "Prototypes"}, {'s', "Structures"},
        {'t', "Typedefs"},   {'u', "Unions"},     {'v', "Variables"},
    };
    for (const auto& [k, group] : kGroups)
        if (k == kind) return group;
    return "Functions";
}

void PlaceCOrCpp(TagEntry& entry) {
    switch (entry.kind) {
        case 'c':
        case 's':
            entry.image = ClassViewImage::Class;
            break;
        case 'f':
            entry.image = FunctionImage(entry.access);
            break;
        case 'm':
        case 'v':
            entry.image = VariableImage(entry.access);
            break;
        default:
            entry.image = ClassViewImage::OtherSymbol;
    }
    if (entry.scope.empty())
        entry.scope = entry.image == ClassViewImage::Class ? "ROOT" : KindGroup(entry.kind);
}

void PlaceOther(TagEntry& entry) {
    if (entry.kind == 'f')
        entry.image = FunctionImage(entry.access);
    else if (entry.kind == 'v')
        entry.image = VariableImage(entry.access);
    else
        entry.image = ClassViewImage::OtherSymbol;
    if (entry.scope.empty()) entry.scope = "Tags";
}

}  // namespace

std::optional<TagEntry> ReadTagLine(std::string_view line) {
    if (line.starts_with('!')) return std::nullopt;
    std::vector<std::string> pieces = SplitAtTabs(line);
    if (!JoinPattern(pieces) || pieces.size() < 5) return std::nullopt;
    const char kind = pieces[3].front();
    if (kKeptKinds.find(kind) == std::string_view::npos) return std::nullopt;

    TagEntry entry;
    entry.name = pieces[0];
    entry.file = pieces[1];
    entry.pattern = CleanPattern(pieces[2]);
    entry.kind = kind;
    entry.line = LineNumber(pieces[4]);
    entry.container = kind == 'c' || kind == 's';
    ReadFields(pieces, entry);
    if (IsCOrCppFile(entry.file))
        PlaceCOrCpp(entry);
    else
        PlaceOther(entry);
    return entry;
}

std::string TagTooltip(const TagEntry& entry) {
    constexpr int kMaxCharacters = 80;
    int characters = 0;
    size_t end = 0;
    for (; end < entry.pattern.size(); ++end) {
        const bool continuation = (static_cast<unsigned char>(entry.pattern[end]) & 0xC0) == 0x80;
        if (!continuation && ++characters > kMaxCharacters) break;
    }
    return entry.pattern.substr(0, end);
}

std::vector<TagEntry> ReadTagFile(std::string_view text) {
    std::vector<TagEntry> entries;
    while (!text.empty()) {
        const size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (auto entry = ReadTagLine(line)) entries.push_back(std::move(*entry));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return entries;
}

}  // namespace corvane
