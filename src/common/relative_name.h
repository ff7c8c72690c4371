#pragma once
#include <string>
#include <string_view>

namespace corvane {

// Name of a file as stored in project lists and shown as document titles:
// relative to directory with "/" separators and "../" per level up.
//
// Windows-style names (drive letters, backslashes), as found in existing
// project files, follow the original rule: the drive letters are lower-cased
// and a file on another drive keeps its full path. POSIX names are compared
// exactly, and a file below another top-level folder than the directory's
// (its "root") keeps its full path.
std::string RelativeName(std::string_view filePath, std::string_view directory);

}  // namespace corvane
