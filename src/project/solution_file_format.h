#pragma once
// The solution file (".esl") as text. No file access here.
#include <optional>
#include <string>
#include <string_view>

#include "project/solution.h"

namespace corvane {

// The first line of every solution file.
inline constexpr std::string_view kSolutionFileFirstLine =
    "//This is the Solution file for Corvane.";

// Whether the bytes are a solution file: text that starts with the header.
// Anything else is not read as a solution, which would open it empty and
// save that over the file.
bool IsSolutionFileText(std::string_view bytes);

// The whole file: header, keys, the entries, and the active view's file and line.
std::string WriteSolutionText(const Solution& solution,
                              const std::optional<ActiveSourceView>& view);

// Fills the solution's keys and entries (no projects loaded). False for a line
// without "=", an active name that no earlier entry has, or entries of which
// none is active. A solution without entries is read as an empty one.
bool ReadSolutionText(std::string_view bytes, Solution& solution);

// The file that Open Project writes beside a project that has no solution.
std::string SingleProjectSolutionText(const std::string& projectName);

// The document title as stored: every " *" removed, trailing blanks trimmed.
std::string StoredDocumentTitle(std::string_view title);

}  // namespace corvane
