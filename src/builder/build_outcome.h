#pragma once
// How a build ended: make's exit status and the compiler's and linker's
// diagnostics counted on the way, as the status bar tells it.
#include <string>
#include <string_view>

namespace corvane {

struct BuildOutcome {
    int exitStatus = 0;
    int errors = 0;
    int warnings = 0;
    bool operator==(const BuildOutcome&) const = default;
};

// Counts a line of make's output: gcc's and ld's "...: error: ..." and
// "...: fatal error: ..." are errors, "...: warning: ..." warnings; make's
// own "*** ... Error 1" repeats an error already counted.
void CountDiagnostic(std::string_view line, BuildOutcome& outcome);

// The status bar while Makefiles are being made, before make starts.
inline constexpr char kMakingMakefileStatus[] = "Making the Makefile...";

// "Build succeeded", "Build stopped" (the build was stopped), or
// "Build failed: N error(s), M warning(s)".
std::string BuildOutcomeText(const BuildOutcome& outcome);

}  // namespace corvane
