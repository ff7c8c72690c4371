#include "project/text_lines.h"

#include <climits>

namespace corvane {

std::vector<std::string> ReadTextLines(std::string_view bytes) {
    // A file without a single line feed ends its lines with CR alone.
    const char end = bytes.find('\n') == std::string_view::npos ? '\r' : '\n';
    std::vector<std::string> lines;
    while (!bytes.empty()) {
        const size_t feed = bytes.find(end);
        std::string_view line = bytes.substr(0, feed);
        if (feed == std::string_view::npos) {
            lines.emplace_back(line);
            break;
        }
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.emplace_back(line);
        bytes.remove_prefix(feed + 1);
    }
    return lines;
}

bool IsTextWithFirstLine(std::string_view bytes, std::string_view firstLine) {
    if (bytes.find('\0') != std::string_view::npos) return false;
    const auto lines = ReadTextLines(bytes);
    return !lines.empty() && lines.front() == firstLine;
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
