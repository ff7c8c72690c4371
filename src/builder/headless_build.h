#pragma once
// corvane --build: opens a solution (or a project, as Open Project would),
// saves what is modified (regenerating the Makefile), runs the same build
// as the Build commands with the Build pane's text on standard output, and
// returns make's exit status. Messages go to standard error; a question gets
// its harmless answer when it has one, and otherwise No (Cancel) unless the
// user said --yes. Needs no display.
#include <optional>
#include <string>

#include "builder/build_goals.h"
#include "shell/command_line.h"
#include "shell/settings_store.h"

namespace corvane {

// Exit status of a headless build that could not start or was stopped.
inline constexpr int kHeadlessNoBuild = 99;
// Exit status for a goal the headless build does not know.
inline constexpr int kHeadlessUsageError = 2;

struct HeadlessGoal {
    BuildGoal goal = BuildGoal::Build;
    std::string compileFile;  // for compile=FILE: the file as the project names it
};

// build, rebuild, clean, binary, hex, dis, compile=FILE.
std::optional<HeadlessGoal> ParseHeadlessGoal(const std::string& text);

// The whole headless build. settings supplies the configured toolchain root.
// It runs with a Makefile generator of its own, and puts the one installed
// before back. SIGINT, SIGTERM and SIGHUP stop the build at any stage (exit
// status 99): while the solution opens, while the Makefile is made (its
// scans are ended and it is not written) and while make runs.
int HeadlessBuild(const CommandLine& commandLine, SettingsStore& settings);

}  // namespace corvane
