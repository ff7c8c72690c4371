/*
 * Turns a form's parts into a link and picks single values out of an inline style, both by plain
 * text work with no state kept between calls.
 */
#include "startpage/start_page_form.h"

#include <cctype>

#include "common/text_util.h"

namespace corvane {

namespace {

// application/x-www-form-urlencoded: blanks become "+", everything but
// letters, digits and "*-._" is written as %XX.
std::string FormEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Bytes are taken unsigned because isalnum must not get a negative value and the shift below
    // must stay within kHex. "a b&" becomes "a+b%26".
    for (unsigned char c : text) {
        if (c == ' ') {
            out += '+';
        } else if (std::isalnum(c) || c == '*' || c == '-' || c == '.' || c == '_') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    // Past this test a non-blank character exists, so last is found too and is not before first.
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

std::string SubmittedFormLink(std::string_view action, std::string_view name,
                              std::string_view value) {
    return std::string(action) + "?" + FormEncode(name) + "=" + FormEncode(value);
}

std::string StyleValue(std::string_view style, std::string_view property) {
    for (const std::string& declaration : TokenSplit(style, ";")) {
        const size_t colon = declaration.find(':');
        if (colon == std::string::npos) continue;
        std::string_view d = declaration;
        // The whole name must match, so "color" does not pick up "background-color"; the first
        // match wins, and only the first colon splits.
        if (EqualsNoCase(Trim(d.substr(0, colon)), Trim(property)))
            return std::string(Trim(d.substr(colon + 1)));
    }
    return "";
}

}  // namespace corvane
