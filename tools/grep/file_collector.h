#pragma once
// The files a search looks at: those of the current folder (and, when asked,
// of all folders below it) whose names match one of the masks. Names match
// without regard to letter case, so "*.s" takes start.S as well. Paths are
// relative to the current folder ("main.c", "drivers/uart.c"), in name order,
// the files of a folder before its subfolders. Symbolic links to files are
// searched; links to folders are not followed (no cycles).
#include <functional>
#include <string>
#include <vector>

namespace corvane::grep {

using ErrorReporter = std::function<void(const std::string& message)>;

// Unreadable folders are reported (as "grep: PATH: reason") and skipped.
std::vector<std::string> CollectFiles(const std::vector<std::string>& masks, bool subfolders,
                                      const ErrorReporter& reportError);

bool MatchesAnyMask(const std::string& name, const std::vector<std::string>& masks);

}  // namespace corvane::grep
