/*
 * Feeds recorded compiler output line by line to the counter of errors and warnings, then checks
 * the sentence made from an exit status and those counts.
 */
#include "builder/build_outcome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "shell/process_runner.h"
#include "support/test_environment.h"

namespace corvane {
namespace {

std::string Recorded(const std::string& name) {
    return test::ReadFileBytes(std::filesystem::path(CORVANE_SOURCE_DIR) /
                               "tests/builder/recorded" / name);
}

TEST(BuildOutcome, CountsTheDiagnosticsOfRecordedCompilerOutput) {
    const struct {
        const char* recording;
        int errors, warnings;
    } cases[] = {
        {"gcc_errors_and_warnings.txt", 2, 2},  // notes and "In function" lines not counted
        {"gcc_warning_only.txt", 0, 1},
        {"gcc_undefined_reference.txt", 1, 0},  // collect2's summary of the linker's failure
        {"gcc_utf8_column.txt", 1, 0},
    };
    for (const auto& c : cases) {
        // Counts add up in the outcome, so each recording starts with a new one.
        BuildOutcome outcome;
        std::istringstream lines(Recorded(c.recording));
        // getline strips the line feed, which is put back to hand over a whole line.
        for (std::string line; std::getline(lines, line);) CountDiagnostic(line + "\n", outcome);
        EXPECT_EQ(outcome.errors, c.errors) << c.recording;
        EXPECT_EQ(outcome.warnings, c.warnings) << c.recording;
    }
}

TEST(BuildOutcome, TextSaysHowTheBuildEnded) {
    const struct {
        BuildOutcome outcome;
        const char* text;
    } cases[] = {
        {{0, 0, 3}, "Build succeeded"},
        {{2, 2, 1}, "Build failed: 2 error(s), 1 warning(s)"},
        {{2, 0, 0}, "Build failed: 0 error(s), 0 warning(s)"},  // make's own failure
        {{kStoppedExitStatus, 1, 0}, "Build stopped"},
    };
    // The exit status chooses the sentence: three warnings with status 0 still succeed, and
    // kStoppedExitStatus gives "Build stopped" even with an error counted. Of these sentences,
    // only the one for a failure names the counts.
    for (const auto& c : cases) EXPECT_EQ(BuildOutcomeText(c.outcome), c.text);
}

}  // namespace
}  // namespace corvane
