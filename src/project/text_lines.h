#pragma once
// Line reading shared by the project and solution file readers. The files
// are read as text through a 1024-byte line buffer: CR LF counts as LF, and a
// line of 1023 characters or more arrives in pieces of at most 1023
// characters, each handled as a line of its own.
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

inline constexpr size_t kLineBufferSize = 1024;

// The lines of a file's bytes, each without its line feed.
std::vector<std::string> ReadTextLines(std::string_view bytes);

// Position of the first character that is neither blank nor tab.
size_t FirstNonBlank(std::string_view line);

// Whether the line's first non-blank characters are "//".
bool IsCommentLine(std::string_view line);

// Decimal value of the leading digits (after leading blanks); 0 when there
// are none. Saturates instead of overflowing.
int LeadingNumber(std::string_view text);

}  // namespace corvane
