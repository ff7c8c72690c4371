#pragma once
// What each build command asks make for, and the command lines that run it.
#include <optional>
#include <string>
#include <string_view>

#include "project/project.h"

namespace corvane {

enum class BuildGoal { Build, Rebuild, Clean, Binary, Hex, Disassembly, CompileFile };

// The build command of a frame command id (cmd::BuildProject ...), if any.
std::optional<BuildGoal> GoalOfCommand(int commandId);
// The status-bar tip of a build command id ("" for other ids).
std::string BuildCommandTip(int commandId);

// Whether a document of this title is one of the project's source files
// (the stored name and the title must be equal, letter case included).
bool IsProjectSourceTitle(const Project& project, std::string_view title);

// The object file Compile file makes for a document title: object
// directory + base name of the title (folder and extension removed) + ".o".
std::string ObjectNameOfTitle(const Project& project, std::string_view title);

// The text after the Makefile name: " all ", " clean ", " binary ",
// " hex ", " disassemble ", " " + object name + " " for Compile file, and
// for Rebuild the build after the clean: " all " (and "binary " for an
// executable project). Names taken from the project or a title are quoted
// for the build shell.
std::string GoalText(BuildGoal goal, const Project& project, std::string_view documentTitle = {});

// root + "/bin/make -f " + Makefile name + goal text + Makefile options + " ".
// The Makefile name is one shell word; the options keep their blanks and
// every word reaches make as written, so no character in them is read by
// the shell.
std::string MakeCommandLine(const std::string& toolchainRoot, const Project& project,
                            std::string_view goalText);

// What the build shell runs for a command: its make command line; for
// Rebuild the clean and the build as two makes, the second only after the
// first succeeded. (In one make with -j in the options, make would judge
// the objects up to date before the clean removed them.)
std::string BuildCommandText(const std::string& toolchainRoot, const Project& project,
                             BuildGoal goal, std::string_view documentTitle = {});

}  // namespace corvane
