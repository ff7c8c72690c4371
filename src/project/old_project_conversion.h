#pragma once
#include <string_view>

#include "project/project.h"

namespace corvane {

// Reads an old-format project file (bytes) into the project, whose path,
// folder and name are set, and asks whether to convert it: Yes keeps the old
// file as a numbered backup (.001 to .100) and saves the new format; No only
// regenerates the Makefile. False when the file breaks the old format.
bool OpenOldProject(Project& project, std::string_view bytes);

}  // namespace corvane
