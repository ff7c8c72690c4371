#include "shell/installed_kit.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "support/test_environment.h"

namespace corvane {
namespace {

TEST(InstalledKit, IsTheKitFolderBesideTheProgramFolder) {
    test::TempDir prefix;
    std::filesystem::create_directories(prefix.path() / "bin");
    const std::string installDir = prefix / "bin/";
    EXPECT_EQ(KitBesideInstallDirectory(installDir), "") << "no kit";
    std::filesystem::create_directories(prefix.path() / "toolchain/bin");
    EXPECT_EQ(KitBesideInstallDirectory(installDir), "") << "a folder without the kit's programs";
    test::WriteFileBytes(prefix.path() / "toolchain/bin/tessel-board", "#!/bin/sh\n");
    ASSERT_EQ(::chmod((prefix / "toolchain/bin/tessel-board").c_str(), 0755), 0);
    EXPECT_EQ(KitBesideInstallDirectory(installDir),
              std::filesystem::canonical(prefix.path() / "toolchain/bin").string());
    EXPECT_EQ(KitBesideInstallDirectory(""), "");
}

TEST(InstalledKit, ComesFirstOnTheSearchPathOnce) {
    const struct {
        const char *path, *result;
    } cases[] = {
        {"/usr/bin:/bin", "/p/toolchain/bin:/usr/bin:/bin"},
        {"", "/p/toolchain/bin"},
        {"/usr/bin:/p/toolchain/bin", "/usr/bin:/p/toolchain/bin"},
        {"/p/toolchain/binx:/bin", "/p/toolchain/bin:/p/toolchain/binx:/bin"},
    };
    for (const auto& c : cases) EXPECT_EQ(PathWithKitFirst(c.path, "/p/toolchain/bin"), c.result);
}

}  // namespace
}  // namespace corvane
