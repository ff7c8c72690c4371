#include "browse/tag_reader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <map>
#include <utility>

#include "common/text_util.h"

namespace corvane {
namespace {

constexpr std::string_view kKeptKinds = "cdefgimnpstuvx";
// Assembler labels: the symbols of an assembler file.
constexpr char kLabelKind = 'l';
constexpr std::string_view kAnonymousPrefix = "__anon";

// A tag line with the field that ties a typedef to the type it names.
struct ParsedLine {
    TagEntry entry;
    std::string typeref;  // "struct:__anon1"
};

// Pieces between TABs; runs of TABs separate like one.
std::vector<std::string_view> SplitAtTabs(std::string_view line) {
    std::vector<std::string_view> pieces;
    pieces.reserve(8);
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
// one that ends the address with ;" and are joined back without the TABs,
// into pattern, which the third piece then shows.
bool JoinPattern(std::vector<std::string_view>& pieces, std::string& pattern) {
    for (size_t last = 2; last < pieces.size(); ++last) {
        if (pieces[last].find(";\"") == std::string_view::npos) continue;
        if (last == 2) return true;
        for (size_t i = 2; i <= last; ++i) pattern += pieces[i];
        pieces.erase(pieces.begin() + 3, pieces.begin() + static_cast<std::ptrdiff_t>(last) + 1);
        pieces[2] = pattern;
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

// An address that is a line number ("1;\"") holds no source text.
bool IsLineNumberAddress(std::string_view address) {
    if (!address.ends_with(";\"")) return false;
    address.remove_suffix(2);
    return !address.empty() && address.find_first_not_of("0123456789") == std::string_view::npos;
}

// The source line out of the search pattern /^...$/;"
std::string CleanPattern(std::string pattern) {
    if (IsLineNumberAddress(pattern)) return "";
    EraseAll(pattern, "/^");
    EraseAll(pattern, "$/;\"");
    EraseAll(pattern, "$/;");
    EraseAll(pattern, "$/");
    pattern = Trimmed(pattern);
    while (!pattern.empty() && pattern.back() == '{') pattern.pop_back();
    return pattern;
}

int LineNumber(std::string_view field) {
    std::string piece(field);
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

// The text after the field's name, when the field has that name.
std::optional<std::string_view> FieldValue(std::string_view field, std::string_view name) {
    if (!field.starts_with(name)) return std::nullopt;
    return field.substr(name.size());
}

void ReadFields(const std::vector<std::string_view>& pieces, ParsedLine& parsed) {
    TagEntry& entry = parsed.entry;
    for (size_t i = 5; i < pieces.size(); ++i) {
        const std::string_view field = pieces[i];
        for (std::string_view prefix : {"class:", "struct:"})
            if (auto scope = FieldValue(field, prefix); scope && !scope->empty())
                entry.scope = *scope;
        if (auto access = FieldValue(field, "access:")) entry.access = AccessNamed(*access);
        if (auto name = FieldValue(field, "namespace:")) entry.enclosingNamespace = *name;
        if (auto type = FieldValue(field, "typeref:")) parsed.typeref = *type;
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
    const std::string extension = FileExtension(file);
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
        entry.scope = entry.image == ClassViewImage::Class ? kRootScope : KindGroup(entry.kind);
}

void PlaceOther(TagEntry& entry) {
    if (entry.kind == 'f')
        entry.image = FunctionImage(entry.access);
    else if (entry.kind == 'v')
        entry.image = VariableImage(entry.access);
    else
        entry.image = ClassViewImage::OtherSymbol;
    if (entry.scope.empty()) entry.scope = kTagsGroup;
}

bool IsKeptKind(char kind, bool cOrCpp) {
    return kKeptKinds.find(kind) != std::string_view::npos || (kind == kLabelKind && !cOrCpp);
}

std::optional<ParsedLine> ParseTagLine(std::string_view line) {
    if (line.starts_with('!')) return std::nullopt;
    std::vector<std::string_view> pieces = SplitAtTabs(line);
    std::string joined;
    if (!JoinPattern(pieces, joined) || pieces.size() < 5) return std::nullopt;
    const char kind = pieces[3].front();
    const bool cOrCpp = IsCOrCppFile(pieces[1]);
    if (!IsKeptKind(kind, cOrCpp)) return std::nullopt;

    ParsedLine parsed;
    TagEntry& entry = parsed.entry;
    entry.name = pieces[0];
    entry.file = pieces[1];
    entry.pattern = CleanPattern(std::string(pieces[2]));
    entry.kind = kind;
    entry.line = LineNumber(pieces[4]);
    entry.container = kind == 'c' || kind == 's';
    ReadFields(pieces, parsed);
    if (cOrCpp)
        PlaceCOrCpp(entry);
    else
        PlaceOther(entry);
    return parsed;
}

// The unnamed structure a typedef names, or "".
std::string AnonymousStructOf(const ParsedLine& line) {
    // A variable of an unnamed structure type names it too; it stays a
    // variable.
    if (line.entry.kind != 't') return "";
    const auto name = FieldValue(line.typeref, "struct:");
    return name && name->starts_with(kAnonymousPrefix) ? std::string(*name) : "";
}

// "typedef struct {...} Pair;": the typedef stands for the structure, at the
// place of its first member, and the members name it.
void AdoptAnonymousStructures(std::vector<ParsedLine>& lines) {
    // (file, anonymous name) -> the typedef's line
    std::map<std::pair<std::string, std::string>, size_t> typedefs;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string anonymous = AnonymousStructOf(lines[i]);
        if (anonymous.empty()) continue;
        TagEntry& entry = lines[i].entry;
        entry.image = ClassViewImage::Class;
        entry.scope = kRootScope;
        entry.container = true;
        typedefs.emplace(std::make_pair(entry.file, std::move(anonymous)), i);
    }
    // Twice the line index orders the lines; a typedef goes right before
    // its first member.
    std::vector<size_t> order(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) order[i] = 2 * i + 1;
    for (size_t i = 0; i < lines.size(); ++i) {
        TagEntry& member = lines[i].entry;
        auto found = typedefs.find({member.file, member.scope});
        if (found == typedefs.end()) continue;
        member.scope = lines[found->second].entry.name;
        order[found->second] = std::min(order[found->second], 2 * i);
    }
    std::vector<size_t> indexes(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) indexes[i] = i;
    std::sort(indexes.begin(), indexes.end(),
              [&](size_t a, size_t b) { return order[a] < order[b]; });
    std::vector<ParsedLine> sorted;
    sorted.reserve(lines.size());
    for (size_t i : indexes) sorted.push_back(std::move(lines[i]));
    lines.swap(sorted);
}

}  // namespace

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

std::optional<TagEntry> ReadTagLine(std::string_view line) {
    auto parsed = ParseTagLine(line);
    if (!parsed) return std::nullopt;
    return std::move(parsed->entry);
}

std::vector<TagEntry> ReadTagFile(std::string_view text) {
    std::vector<ParsedLine> lines;
    lines.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    bool anonymous = false;
    while (!text.empty()) {
        const size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (auto parsed = ParseTagLine(line)) {
            anonymous = anonymous || !AnonymousStructOf(*parsed).empty();
            lines.push_back(std::move(*parsed));
        }
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    if (anonymous) AdoptAnonymousStructures(lines);
    std::vector<TagEntry> entries;
    entries.reserve(lines.size());
    for (ParsedLine& line : lines) entries.push_back(std::move(line.entry));
    return entries;
}

std::string ContainerScopeName(const TagEntry& entry) {
    if (entry.scope != kRootScope) return entry.scope + "::" + entry.name;
    if (entry.enclosingNamespace.empty()) return entry.name;
    return entry.enclosingNamespace + "::" + entry.name;
}

}  // namespace corvane
