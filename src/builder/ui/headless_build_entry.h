#pragma once
#include "shell/command_line.h"

namespace corvane {

// corvane --build without a display: reads the user's settings (the
// toolchain root) and runs HeadlessBuild. Returns the exit status.
int RunHeadlessBuildWithUserSettings(const CommandLine& commandLine);

}  // namespace corvane
