// Saving a project of 500 sources through the main frame: the Makefile's
// dependency scans (one compiler run per source) are made on a worker while
// the window goes on handling its events, and the status bar says so.
#include <gtest/gtest.h>
#include <wx/statusbr.h>
#include <wx/timer.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "builder/build_outcome.h"
#include "builder/makefile_generator.h"
#include "project/project.h"
#include "project/solution_file_format.h"
#include "shell/frame_commands.h"
#include "shell/ui/command_ids.h"
#include "support/main_frame_fixture.h"
#include "toolchain/kit_test_support.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kSources = 500;
// 500 compiler runs on a machine others share.
constexpr std::chrono::minutes kScanDeadline{5};

// The project file and solution of a project of kSources C files, each
// including two of ten headers; no Makefile yet.
fs::path WriteLargeSolution(const fs::path& dir) {
    Project p;
    p.directory = dir.string() + "/";
    p.name = "big";
    p.filePath = p.directory + "big.epj";
    p.core = "osprey";
    p.target = "big.elf";
    p.includeDirs = {"inc"};
    for (int h = 0; h < 10; ++h)
        test::WriteFileBytes(dir / ("inc/h" + std::to_string(h) + ".h"),
                             "int h" + std::to_string(h) + "(int);\n");
    for (int i = 0; i < kSources; ++i) {
        const std::string name = "src/f" + std::to_string(i) + ".c";
        test::WriteFileBytes(dir / name, "#include \"h" + std::to_string(i % 10) +
                                             ".h\"\n#include \"h" + std::to_string((i + 3) % 10) +
                                             ".h\"\nint f" + std::to_string(i) +
                                             "(int x) { return x; }\n");
        p.sourceFiles.push_back({name});
    }
    EXPECT_TRUE(p.WriteProjectFile());
    test::WriteFileBytes(dir / "big.esl", SingleProjectSolutionText("big"));
    return dir / "big.esl";
}

class LargeProjectSaveTest : public test::MainFrameFixture {
  protected:
    std::string Status() { return frame_->GetStatusBar()->GetStatusText(0).utf8_string(); }
};

TEST_F(LargeProjectSaveTest, TheWindowAnswersWhileTheMakefileIsMade) {
    test::kit::UseKit();
    InstallMakefileGenerator();
    const fs::path solution = WriteLargeSolution(dir_.path() / "big");
    const fs::path makefile = dir_.path() / "big/Makefile.e";
    CreateFrame();
    frame_->Solutions().StartOpenSolution(solution.string());
    ASSERT_TRUE(
        WaitFor([&] { return frame_->Solutions().IsSolutionOpen(); }, "the solution to open"));
    Settle();

    // A timer ticking every 5 ms measures how long the event loop is held.
    wxTimer timer;
    Clock::duration longest{};
    Clock::time_point last = Clock::now();
    int ticks = 0;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        const auto now = Clock::now();
        longest = std::max(longest, now - last);
        last = now;
        ++ticks;
    });

    frame_->Workspace().ActiveProject()->ProjectModified = true;
    wxCommandEvent save(wxEVT_MENU, WxIdOfCommand(cmd::SaveSolution));
    timer.Start(5);
    // Measured from the save on, once the timer ticks steadily.
    ASSERT_TRUE(WaitFor([&] { return ticks > 20; }, "the timer to tick"));
    ticks = 0;
    longest = {};
    last = Clock::now();
    frame_->ProcessWindowEvent(save);
    // The command has returned; the scans are still to come.
    EXPECT_FALSE(fs::exists(makefile));
    ASSERT_TRUE(WaitFor([&] { return Status() == kMakingMakefileStatus; },
                        "the status bar to tell of the Makefile"));
    ASSERT_TRUE(
        WaitFor([&] { return Status().empty(); }, "the Makefile to be made", kScanDeadline));
    timer.Stop();

    const std::string text = test::ReadFileBytes(makefile);
    EXPECT_NE(text.find("src/f499.c"), std::string::npos);
    EXPECT_FALSE(frame_->Workspace().ActiveProject()->ProjectModified);
    EXPECT_TRUE(sink_->Messages().empty());
    // Some hundreds of ticks: the loop ran all through the scans.
    EXPECT_GT(ticks, 20);
    const auto stallMs = std::chrono::duration_cast<std::chrono::milliseconds>(longest).count();
    RecordProperty("longest_stall_ms", static_cast<int>(stallMs));
    std::printf("longest stall of the event loop while saving %d sources: %lld ms (%d ticks)\n",
                kSources, static_cast<long long>(stallMs), ticks);
}

}  // namespace
}  // namespace corvane
