#pragma once
// The fixed parts of a project's generated Makefile, in the order the file
// holds them: everything before the rules of the single source files.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "project/project.h"

namespace corvane {

// Header, tool names, flag variables, directories, SRC and OBJECT: the part
// that is written even when the library list turns out to be unusable.
std::string MakefileDefinitions(const Project& project);

// "-D" + piece + " " for every non-empty comma-separated piece of defines.
std::string DefineFlags(std::string_view defines);
// The non-empty comma-separated pieces of a defines text, blanks kept.
std::vector<std::string> DefinePieces(std::string_view defines);

// The "-l" name of a library file ("../m/libm.a" gives "m"), or nothing when
// the file is no "lib*.a" archive and cannot be linked by name.
std::optional<std::string> LibraryLinkName(std::string_view libraryFile);

struct SearchPathsResult {
    std::string text;                       // search paths, libraries, targets and goals
    std::optional<std::string> badLibrary;  // the first unusable library file, as stored
};

// Include and library paths, the library flags, the targets and the goals.
// When a library file is unusable, badLibrary names it and text is partial.
SearchPathsResult MakefileSearchPathsAndGoals(const Project& project);

// The rule that links or archives the target, the user's command after it,
// and the rules that turn the target into binary, hex and disassembly files.
std::string MakefileTargetRules(const Project& project);

}  // namespace corvane
