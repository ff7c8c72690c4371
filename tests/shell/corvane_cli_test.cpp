#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

struct ProgramRun {
    std::string output;
    int status = -1;
};

// Runs the built program with fixed arguments (stdout and stderr captured
// together); no display is needed for these switches.
ProgramRun RunCorvane(const std::string& arguments) {
    ProgramRun run;
    std::string command = "env -u DISPLAY '" CORVANE_BIN_DIR "/corvane' " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 256> buffer;
    while (fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
    int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

TEST(CorvaneCommandLine, VersionPrintsTheReleaseAndSucceeds) {
    ProgramRun run = RunCorvane("--version");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "Corvane 2.40\n");
}

TEST(CorvaneCommandLine, UnknownOptionPrintsUsageAndExitsWith2) {
    ProgramRun run = RunCorvane("--frobnicate");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("unknown option --frobnicate"), std::string::npos);
    EXPECT_NE(run.output.find("usage: corvane"), std::string::npos);
}

}  // namespace
