#pragma once
// The project file (".epj") as text: the current format's writer and reader
// and the older format's reader. No file access here.
#include <string>
#include <string_view>

#include "project/project.h"

namespace corvane {

// The first line of every current-format project file.
inline constexpr std::string_view kProjectFileFirstLine = "//This is Project file for Corvane.";

// The whole file for the project, byte for byte.
std::string WriteProjectText(const Project& project);

// Whether the bytes are in the old format (first non-space character "#").
bool IsOldProjectFormat(std::string_view bytes);

// Whether the bytes are a current-format project file: text that starts with
// the header and has a [Project] section. Anything else (another encoding,
// another file, a damaged one) is not read as a project: read, it would give
// an empty project, and saving that would lose the file.
bool IsProjectFileText(std::string_view bytes);

// Fills the project from a current-format file. Malformed lines are skipped.
void ReadProjectText(std::string_view bytes, Project& project);

// Fills the project from an old-format file; false when the file breaks the
// old format's rules.
bool ReadOldProjectText(std::string_view bytes, Project& project);

}  // namespace corvane
