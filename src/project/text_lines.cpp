#include "project/text_lines.h"

#include <climits>

namespace corvane {

std::vector<std::string> ReadTextLines(std::string_view bytes) {
    std::vector<std::string> lines;
    std::string piece;
    auto deliver = [&] {
        lines.push_back(std::move(piece));
        piece.clear();
    };
    for (size_t i = 0; i < bytes.size(); ++i) {
        char c = bytes[i];
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
        if (c == '\n') {
            deliver();
            continue;
        }
        piece += c;
        // A full buffer ends the piece; a line feed right behind it then
        // arrives as an empty line of its own.
        if (piece.size() == kLineBufferSize - 1) deliver();
    }
    if (!piece.empty()) deliver();
    return lines;
}

size_t FirstNonBlank(std::string_view line) {
    size_t pos = line.find_first_not_of(" \t");
    return pos == std::string_view::npos ? line.size() : pos;
}

bool IsCommentLine(std::string_view line) {
    return line.substr(FirstNonBlank(line)).starts_with("//");
}

int LeadingNumber(std::string_view text) {
    size_t pos = FirstNonBlank(text);
    long long value = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        value = value * 10 + (text[pos] - '0');
        if (value > INT_MAX) return INT_MAX;
    }
    return static_cast<int>(value);
}

}  // namespace corvane
