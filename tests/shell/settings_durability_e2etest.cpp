// The real IDE under the test's X display, killed without a chance to save:
// what it wrote to the settings file while it ran must be there, whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "shell/recent_lists.h"
#include "shell/ui/wx_settings_store.h"
#include "support/test_environment.h"
#include "support/wait_until.h"
#include "toolchain/kit_test_support.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// A slow machine starts the IDE slowly.
constexpr std::chrono::seconds kStartDeadline{60};

TEST(SettingsDurability, KilledIdeKeepsTheSolutionAndFileItOpened) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display (run under xvfb-run)";
    test::kit::UseKit();
    test::TempDir home;
    test::TempDir work;
    const fs::path dir = test::kit::CopyExample("kestrel-blinky", work);
    const std::string solution = (dir / "kestrel-blinky.esl").string();
    const std::string settings = (home.path() / ".config/Orrinex/Corvane R2/Corvane.ini").string();

    test::kit::PipeSession ide(
        dir, {"env", "-u", "XDG_CONFIG_HOME", "HOME=" + home.path().string(), "GDK_GL=disable",
              CORVANE_BIN_DIR "/corvane", "--nosplash", solution});
    ASSERT_TRUE(ide.started());
    // The title names the solution once it is open (and then its document).
    ASSERT_TRUE(test::WaitUntil(
        [&] {
            return test::kit::RunIn(dir,
                                    "xdotool search --name '^\\[Corvane\\] kestrel-blinky( - |$)'")
                       .status == 0;
        },
        "the IDE's title to name the open solution", kStartDeadline));
    // Opening it reopens its last file, main.c, right after.
    const auto recentFiles = [&] {
        WxSettingsStore store(settings);
        return ReadRecentFiles(store);
    };
    EXPECT_TRUE(test::WaitUntil([&] { return recentFiles() == Strings{(dir / "main.c").string()}; },
                                "the recent files to be written while the IDE runs"));

    ASSERT_EQ(kill(ide.pid(), SIGKILL), 0);
    EXPECT_EQ(ide.Wait(), 128 + SIGKILL);
    WxSettingsStore store(settings);
    EXPECT_EQ(ReadRecentSolutions(store), Strings{solution});
    EXPECT_EQ(ReadRecentFiles(store), Strings{(dir / "main.c").string()});
}

}  // namespace
}  // namespace corvane
