/*
 * Forces edited text into a mask by copying the mask and overwriting its "H" positions.
 */
#include "debugger/hex_mask.h"

#include <algorithm>
#include <cctype>

namespace corvane {

std::optional<std::string> FitMask(std::string_view mask, std::string_view edited) {
    const std::string_view fixed = mask.substr(0, mask.find('H'));
    if (!edited.starts_with(fixed)) return std::nullopt;
    const std::string_view digits = edited.substr(fixed.size());
    if (!std::all_of(digits.begin(), digits.end(),
                     [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    std::string text(mask);
    for (size_t pos = fixed.size(); pos < text.size(); ++pos) {
        if (text[pos] != 'H') continue;
        // Fixed positions use up a typed digit too: with "0xHHHHHHH0", "0x12" becomes "0x12000000"
        // and the eighth digit of "0x12345678" gives way to the 0.
        const size_t from = pos - fixed.size();
        text[pos] = from < digits.size() ? digits[from] : '0';
    }
    return text;
}

}  // namespace corvane
