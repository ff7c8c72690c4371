#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// Cuts text at every character of delimiters; empty pieces are dropped.
std::vector<std::string> TokenSplit(std::string_view text, std::string_view delimiters);

// The text after the last "." of a path, upper-cased; "" when there is none.
std::string FileExtension(std::string_view path);

std::string ToUpperAscii(std::string_view text);
std::string ToLowerAscii(std::string_view text);
bool EqualsNoCase(std::string_view a, std::string_view b);

// A most-recent-first list of texts: text goes to the front (taken from
// where it was) and entries beyond limit are dropped.
void PutFirst(std::vector<std::string>& list, const std::string& text, size_t limit);

}  // namespace corvane
