#pragma once
// Command lines are kept as single strings (that is how they are built,
// shown and compared), but every program is started without a shell. This
// turns such a string into the argument vector the program receives, using
// the quoting rules the command lines were written for:
//  - blanks, tabs and line ends separate arguments outside double quotes;
//  - a double quote starts or ends a quoted part (it is not kept);
//  - backslashes are literal, except in front of a double quote: 2n of them
//    give n backslashes and the quote keeps its grouping meaning, 2n+1 give
//    n backslashes and a literal double quote;
//  - "" produces an empty argument; an unterminated quote runs to the end.
// Nothing else is special: $(...), backquotes, ';', '|', '*' and the like
// reach the program as plain text.
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

std::vector<std::string> SplitCommandLine(std::string_view commandLine);

// The inverse for one argument: returned unchanged when it splits back to
// itself (no blank, tab, line end or double quote, not empty), else wrapped
// in double quotes with the backslashes and quotes inside escaped.
std::string QuoteCommandLineArgument(std::string_view argument);

}  // namespace corvane
