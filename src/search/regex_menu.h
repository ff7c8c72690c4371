#pragma once
// The regular-expression menu of the Find in Files dialog ("FindinFiles"):
// each item types its token into the find text.
#include <optional>
#include <string_view>

namespace corvane {

struct RegexMenuItem {
    int id;
    const char* text;  // spelled as the menu has always shown it
    const char* token;
};

inline constexpr RegexMenuItem kRegexMenuItems[] = {
    {32872, "Any Charater", "."},
    {32873, "Charater in Range", "[]"},
    {32874, "Charater Not in Range", "[^]"},
    {32875, "Beginning of Line", "^"},
    {32876, "End of Line", "$"},
    {32877, "Tagged Expression", "\\(\\)"},
    {32880, "Or", "\\|"},
    {32881, "Not", "\\~"},
    {32878, "0 or More Matches", "*"},
    {32879, "1 or More Matches", "+"},
};

// The token of a menu id; nothing for ids not in the menu.
std::optional<std::string_view> RegexToken(int id);

}  // namespace corvane
