#include "debugger/breakpoint_answer.h"

#include <charconv>

namespace corvane {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Removes "<number> at " from the front of rest; false when it is not there.
bool SkipNumberAndAt(std::string_view& rest) {
    size_t digits = 0;
    while (digits < rest.size() && IsDigit(rest[digits])) ++digits;
    if (digits == 0 || rest.substr(digits, 4) != " at ") return false;
    rest.remove_prefix(digits + 4);
    return true;
}

std::optional<BreakpointKind> AnswerKind(std::string_view& rest) {
    for (auto [opening, kind] :
         {std::pair{std::string_view("Breakpoint "), BreakpointKind::Software},
          {"Hardware assisted breakpoint ", BreakpointKind::Hardware}}) {
        if (rest.starts_with(opening)) {
            rest.remove_prefix(opening.size());
            if (SkipNumberAndAt(rest)) return kind;
        }
    }
    return std::nullopt;
}

void RemoveLeadingBlanks(std::string_view& text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
}

// "127." -> 127; nothing unless the text up to the first "." is a positive
// decimal number that fits an int.
std::optional<int> LineNumber(std::string_view text) {
    text = text.substr(0, text.find('.'));
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || !IsDigit(text.front()) || error != std::errc() ||
        end != text.data() + text.size() || value <= 0)
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<BreakpointAnswer> RecogniseBreakpointAnswer(std::string_view line) {
    std::string_view rest = line;
    std::optional<BreakpointKind> kind = AnswerKind(rest);
    if (!kind) return std::nullopt;
    constexpr std::string_view kFile = ": file ";
    size_t file = rest.find(kFile);
    if (file == std::string_view::npos) return std::nullopt;
    rest.remove_prefix(file + kFile.size());
    RemoveLeadingBlanks(rest);
    // gdb ends the answer with ", line N."; the last such comma is the one
    // after the file name even when the name holds commas itself.
    constexpr std::string_view kLine = ", line ";
    size_t comma = rest.rfind(kLine);
    if (comma == std::string_view::npos || comma == 0) return std::nullopt;
    std::string_view number = rest.substr(comma + kLine.size());
    RemoveLeadingBlanks(number);
    std::optional<int> value = LineNumber(number);
    if (!value) return std::nullopt;
    return BreakpointAnswer{std::string(rest.substr(0, comma)), *value, *kind};
}

}  // namespace corvane
