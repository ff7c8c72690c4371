#include "debugger/hex_mask.h"

#include <cctype>

namespace corvane {

namespace {

bool Typable(std::string_view mask, long pos) {
    return pos >= 0 && static_cast<size_t>(pos) < mask.size() && mask[pos] == 'H';
}

bool Fits(std::string_view mask, const MaskedText& now) {
    return now.text.size() == mask.size() && now.caret >= 0 &&
           static_cast<size_t>(now.caret) <= mask.size();
}

}  // namespace

std::optional<MaskedText> TypeInMask(std::string_view mask, const MaskedText& now, char typed) {
    if (!Fits(mask, now) || !std::isxdigit(static_cast<unsigned char>(typed))) return std::nullopt;
    long pos = now.caret;
    while (static_cast<size_t>(pos) < mask.size() && !Typable(mask, pos)) ++pos;
    if (!Typable(mask, pos)) return std::nullopt;
    MaskedText next = now;
    next.text[pos] = typed;
    next.caret = pos + 1;
    return next;
}

std::optional<MaskedText> EraseInMask(std::string_view mask, const MaskedText& now, bool forward) {
    if (!Fits(mask, now)) return std::nullopt;
    long pos = forward ? now.caret : now.caret - 1;
    const long step = forward ? 1 : -1;
    while (pos >= 0 && static_cast<size_t>(pos) < mask.size() && !Typable(mask, pos)) pos += step;
    if (!Typable(mask, pos)) return std::nullopt;
    MaskedText next = now;
    next.text[pos] = '0';
    next.caret = forward ? pos + 1 : pos;
    return next;
}

std::string MaskZero(std::string_view mask) {
    std::string text(mask);
    for (char& c : text)
        if (c == 'H') c = '0';
    return text;
}

}  // namespace corvane
