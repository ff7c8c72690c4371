// An installation made with cmake --install, used as a desktop launcher
// would start it: no scripts/env.sh, the system's plain search path. The
// program finds the kit installed beside it, builds an installed example,
// and the kit debugs it on the board.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/test_environment.h"
#include "toolchain/kit_test_support.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using test::kit::RunIn;
using test::kit::ShellQuote;

TEST(Installation, BuildsAndDebugsAnInstalledExampleFromAPlainSearchPath) {
    test::kit::UseKit();  // the build tree's kit, which the installation copies
    test::TempDir dir;
    const fs::path prefix = dir.path() / "prefix";
    auto installed = RunIn(dir.path(), "cmake --install " + ShellQuote(CORVANE_BUILD_DIR) +
                                           " --prefix " + ShellQuote(prefix.string()));
    ASSERT_EQ(installed.status, 0) << installed.output;

    const std::string desktop = test::ReadFileBytes(prefix / "share/applications/corvane.desktop");
    EXPECT_NE(desktop.find("\nExec=" + (prefix / "bin/corvane").string() + " %f\n"),
              std::string::npos)
        << desktop;
    EXPECT_TRUE(fs::exists(prefix / "share/icons/hicolor/scalable/apps/corvane.svg"));

    // The user's copy of an installed example.
    fs::copy(prefix / "share/corvane/examples/kestrel-blinky", dir.path() / "blinky",
             fs::copy_options::recursive);
    fs::create_directories(dir.path() / "home");
    const std::string plain =
        "env -i HOME=" + ShellQuote((dir.path() / "home").string()) + " PATH=/usr/bin:/bin ";
    auto built =
        RunIn(dir.path() / "blinky", plain + ShellQuote((prefix / "bin/corvane").string()) +
                                         " --build kestrel-blinky.esl");
    ASSERT_EQ(built.status, 0) << built.output;
    EXPECT_NE(built.output.find(" --- Build Command Completed --- "), std::string::npos);
    ASSERT_TRUE(fs::exists(dir.path() / "blinky/output/kestrel-blinky.elf")) << built.output;

    // The debugger as the program starts it: the installed kit first on the
    // plain search path, the board behind "target remote |".
    const std::string kit = (prefix / "toolchain/bin").string();
    auto debugged =
        RunIn(dir.path() / "blinky",
              "env -i HOME=" + ShellQuote((dir.path() / "home").string()) +
                  " PATH=" + ShellQuote(kit + ":/usr/bin:/bin") +
                  " kestrel-elf-gdb -batch -ex 'target remote | tessel-board kestrel "
                  "output/kestrel-blinky.elf' -ex 'break main' -ex continue -ex pipelineinfo "
                  "output/kestrel-blinky.elf",
              60);
    EXPECT_NE(debugged.output.find("Breakpoint 1, main ()"), std::string::npos) << debugged.output;
    EXPECT_NE(debugged.output.find("ID stage"), std::string::npos) << debugged.output;
}

}  // namespace
}  // namespace corvane
