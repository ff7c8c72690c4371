#pragma once
// Running GNU grep for a request, in batches of files so that no command
// line grows beyond the system's limit.
#include <optional>
#include <string>
#include <vector>

#include "grep_request.h"

namespace corvane::grep {

// Path of GNU grep: /usr/bin/grep or /bin/grep, else the first "grep" on
// the search path, never this program itself (it is named grep too).
std::optional<std::string> FindGnuGrep(const std::string& selfPath);

// GNU grep's argument vector for the request, without the file operands.
std::vector<std::string> GnuGrepArguments(const GrepRequest& request);

// Runs GNU grep over files (its output and messages go to ours) and returns
// grep's combined status: 0 when a line matched, 2 on any error, else 1.
int RunGnuGrep(const std::string& grepPath, const GrepRequest& request,
               const std::vector<std::string>& files);

}  // namespace corvane::grep
