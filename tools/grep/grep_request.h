#pragma once
// What a Find in Files command line asks for:
//   grep "PATTERN" MASK... -n[S][i][G]
// The IDE doubles every backslash of the find text and escapes its double
// quotes; the command-line split has already undone the quote escapes (and
// halved the backslashes right before a quote or at the end), so the rest
// of the doubling is undone here.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::grep {

struct GrepRequest {
    std::string pattern;
    std::vector<std::string> masks;  // file-name globs, matched without regard to case
    bool subfolders = false;         // S
    bool ignoreCase = false;         // i
    bool regularExpression = false;  // G: basic regular expression, else a fixed string
};

// args without the program name. On a bad command line returns nothing and
// sets error (a message for standard error).
std::optional<GrepRequest> ParseGrepRequest(const std::vector<std::string>& args,
                                            std::string& error);

std::string DecodePattern(std::string_view argument);

}  // namespace corvane::grep
