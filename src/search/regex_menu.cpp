#include "search/regex_menu.h"

namespace corvane {

std::optional<std::string_view> RegexToken(int id) {
    for (const auto& item : kRegexMenuItems)
        if (item.id == id) return item.token;
    return std::nullopt;
}

}  // namespace corvane
