#pragma once
// Reading Exuberant Ctags' extended tag file into the class view's entries.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// The class view's image strip, in strip order.
enum class ClassViewImage {
    Class = 0,
    PublicFunction = 1,
    PublicVariable = 2,
    ProtectedFunction = 3,
    PrivateFunction = 4,
    Project = 5,
    Spare6 = 6,  // in the strip, shown by nothing
    Spare7 = 7,  // in the strip, shown by nothing
    Function = 8,
    Variable = 9,
    ProtectedVariable = 10,
    PrivateVariable = 11,
    Group = 12,
    OtherSymbol = 13,
    Solution = 14,
};

enum class TagAccess { Public = 0, Protected = 1, Private = 2 };

// Scopes that are no class: directly under the project item, the group of
// every symbol of a file that is neither C nor C++, and the group of members
// whose class is not known.
inline constexpr char kRootScope[] = "ROOT";
inline constexpr char kTagsGroup[] = "Tags";
inline constexpr char kUnknownMemberGroup[] = "Unknown Member";

// One tag line as the class view keeps it.
struct TagEntry {
    std::string name;
    std::string file;     // as ctags wrote it
    std::string pattern;  // the source line, for the tooltip
    char kind = 0;
    int line = 0;
    TagAccess access = TagAccess::Public;
    ClassViewImage image = ClassViewImage::OtherSymbol;
    // Where the entry goes: a class or structure name (with "::" for nested
    // ones), a kind group such as "Functions", "ROOT" (directly under the
    // project) or "Tags" (files that are neither C nor C++).
    std::string scope;
    bool container = false;  // classes and structures
    // The namespace: field of a class or structure: its members name it
    // with the namespace in front ("class:ns::Foo").
    std::string enclosingNamespace;

    bool operator==(const TagEntry&) const = default;
};

// The tooltip of an entry's item: its source line, at most 80 characters
// (UTF-8 sequences are never cut).
std::string TagTooltip(const TagEntry& entry);

// Nothing for header lines, lines of a dropped kind and lines of another shape.
// A macro is addressed by its line number, not by a pattern: its pattern is
// left empty for the caller to fill from the source (FillLinePatterns).
std::optional<TagEntry> ReadTagLine(std::string_view line);

// The entries of a whole tag file, in file order, except that a structure
// declared only through a typedef ("typedef struct {...} Pair;", whose
// members ctags places in "struct:__anon1") is shown as a structure of the
// typedef's name, ahead of its members.
std::vector<TagEntry> ReadTagFile(std::string_view text);

// The name under which a class or structure is a scope for the entries
// after it: qualified like ctags qualifies it in its members' class: or
// struct: field.
std::string ContainerScopeName(const TagEntry& entry);

}  // namespace corvane
