#include "shell/flashwick_start.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/recorded_messages.h"
#include "support/test_environment.h"
#include "support/wait_until.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

class FlashwickStartTest : public testing::Test {
  protected:
    // An install folder whose name a shell would split and misread.
    fs::path InstallDir() {
        const fs::path dir = dir_.path() / "flash tools; it's";
        fs::create_directories(dir);
        return dir;
    }

    test::TempDir dir_;
    test::RecordedMessages messages_;
};

TEST_F(FlashwickStartTest, AProgramThatCannotStartIsNamedInAMessage) {
    const fs::path install = InstallDir();
    const std::string program = (install / "flashwick2").string();
    const fs::path notAFolder = dir_.path() / "plain";
    test::WriteFileBytes(notAFolder, "");
    struct Case {
        const char* what;
        std::string installDir;
        std::string programText;  // written as the program (not executable) unless empty
        std::string message;
    } cases[] = {
        {"missing program", install.string() + "/", "", program + " was not found "},
        {"program without execute permission", install.string() + "/", "#!/bin/sh\n",
         program + " is invalid "},
        {"install folder that is a file", notAFolder.string() + "/", "",
         "The specified path was not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(program);
        if (!c.programText.empty()) test::WriteFileBytes(program, c.programText);
        messages_.Clear();
        EXPECT_FALSE(StartFlashwick(c.installDir));
        EXPECT_EQ(messages_.Messages(), std::vector<std::string>{c.message});
    }
}

TEST_F(FlashwickStartTest, TheProgramStartsWithoutAShellAndIsReapedWhenItEnds) {
    const fs::path install = InstallDir();
    const fs::path program = install / "flashwick2";
    // It leaves its process id beside itself, and ends.
    test::WriteFileBytes(program,
                         "#!/bin/sh\necho $$ > \"$(dirname \"$0\")/started.tmp\"\n"
                         "mv \"$(dirname \"$0\")/started.tmp\" \"$(dirname \"$0\")/started\"\n");
    fs::permissions(program, fs::perms::owner_all);

    ASSERT_TRUE(StartFlashwick(install.string() + "/"));
    const fs::path started = install / "started";
    ASSERT_TRUE(test::WaitUntil([&] { return fs::exists(started); }, "the program to start"));
    const std::string pid = test::ReadFileBytes(started);
    ASSERT_FALSE(pid.empty());
    const fs::path entry = "/proc/" + pid.substr(0, pid.find('\n'));
    // A child that ended but was never waited for stays in the process table.
    EXPECT_TRUE(
        test::WaitUntil([&] { return !fs::exists(entry); }, "the ended program to be reaped"));
    EXPECT_TRUE(messages_.Messages().empty());
}

}  // namespace
}  // namespace corvane
