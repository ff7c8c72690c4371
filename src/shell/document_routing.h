#pragma once
// How a request to open a file is routed: solution files open as solutions,
// everything else as a source document with a title relative to the active
// project.
#include <string>
#include <vector>

namespace corvane {

// A ".esl" path in any letter case names a solution.
bool IsSolutionPath(const std::string& path);

// Title of a source document: relative to the active project's directory
// when a solution with an active project is open (activeProjectDir not
// empty), else the path exactly as given.
std::string SourceDocumentTitle(const std::string& path, const std::string& activeProjectDir);

// The file dialog's result: paths joined by "|".
std::vector<std::string> SplitChosenFiles(const std::string& joined);

// The default filter of the shared file dialog.
extern const char* const kDefaultOpenFilter;

}  // namespace corvane
