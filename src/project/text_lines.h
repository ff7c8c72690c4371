#pragma once
// Line reading shared by the project and solution file readers. The files
// are read as text: CR LF counts as LF, as does CR alone in a file without
// any LF, and a line of any length arrives whole, so every value the writers
// put on one line reads back unchanged.
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// The lines of a file's bytes, each without its line feed.
std::vector<std::string> ReadTextLines(std::string_view bytes);

// Whether the bytes are text (no NUL byte) whose first line is firstLine:
// the first line of the header the file's writer puts at its top.
bool IsTextWithFirstLine(std::string_view bytes, std::string_view firstLine);

// Position of the first character that is neither blank nor tab.
size_t FirstNonBlank(std::string_view line);

// Whether the line's first non-blank characters are "//".
bool IsCommentLine(std::string_view line);

// Decimal value of the leading digits (after leading blanks); 0 when there
// are none. Saturates instead of overflowing.
int LeadingNumber(std::string_view text);

}  // namespace corvane
