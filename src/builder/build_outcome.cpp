/*
 * Tallies diagnostics line by line into a BuildOutcome and words the final state; the exit status
 * alone decides success, so counted errors go unmentioned when it is 0.
 */
#include "builder/build_outcome.h"

#include "shell/process_runner.h"

namespace corvane {

void CountDiagnostic(std::string_view line, BuildOutcome& outcome) {
    // Errors are tested first, so a line holding both texts counts once, as an error.
    if (line.find(": error: ") != std::string_view::npos ||
        line.find(": fatal error: ") != std::string_view::npos)
        ++outcome.errors;
    else if (line.find(": warning: ") != std::string_view::npos)
        ++outcome.warnings;
}

std::string BuildOutcomeText(const BuildOutcome& outcome) {
    if (outcome.exitStatus == 0) return "Build succeeded";
    if (outcome.exitStatus == kStoppedExitStatus) return "Build stopped";
    return "Build failed: " + std::to_string(outcome.errors) + " error(s), " +
           std::to_string(outcome.warnings) + " warning(s)";
}

}  // namespace corvane
