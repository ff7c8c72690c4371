#pragma once
// Editing inside a hex mask such as "0xHHHHHHH0": the text always has the
// mask's length, the fixed characters stay, and only the positions marked
// "H" take hexadecimal digits, typed over the digit that was there.
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

struct MaskedText {
    std::string text;
    long caret = 0;  // insertion point, 0 … text size
    bool operator==(const MaskedText&) const = default;
};

// A hex digit typed at the caret: it replaces the first typable position
// at or after the caret. Nothing for any other character or when no
// typable position follows.
std::optional<MaskedText> TypeInMask(std::string_view mask, const MaskedText& now, char typed);

// Backspace (forward = false) or Delete: the typable position before (or
// at) the caret goes back to "0".
std::optional<MaskedText> EraseInMask(std::string_view mask, const MaskedText& now, bool forward);

// The text a mask starts with: its fixed characters and "0" everywhere else.
std::string MaskZero(std::string_view mask);

}  // namespace corvane
