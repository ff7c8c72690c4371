/*
 * Checks where the start page and its banner picture live on disk, and how the page file is
 * written. The folder rules are tested by changing the environment for the length of a scope,
 * while the writing and banner tests pass explicit roots inside a temporary folder and so do not
 * depend on the environment.
 */
#include "startpage/start_page_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "shell/banner_library.h"
#include "support/test_environment.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the life of the object.
class ScopedEnv {
  public:
    // A null value removes the variable. The name is kept as a pointer and used again on
    // destruction, so it has to outlive the object, as a string literal does.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // An empty old_ means the variable was not set before, which is kept apart from one set to an
    // empty string.
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(StartPageFile, UserRootFollowsTheCacheFolderRules) {
    test::TempDir dir;
    ScopedEnv home("HOME", dir.path().c_str());
    struct Case {
        const char* xdgCache;
        std::string root;
    };
    // Only the absolute path is used. Unset, empty and relative values all fall back to .cache
    // under HOME.
    const Case cases[] = {
        {"/var/cache/u", "/var/cache/u/Orrinex/Corvane R2/"},
        {nullptr, dir / ".cache/Orrinex/Corvane R2/"},
        {"", dir / ".cache/Orrinex/Corvane R2/"},
        {"relative/cache", dir / ".cache/Orrinex/Corvane R2/"},
    };
    for (const auto& c : cases) {
        // Lives for one round of the loop, so the variable is put back before the next case sets
        // it.
        ScopedEnv cache("XDG_CACHE_HOME", c.xdgCache);
        EXPECT_EQ(StartPageUserRoot(), c.root) << (c.xdgCache ? c.xdgCache : "(unset)");
    }
}

TEST(StartPageFile, WritingMakesTheFolderAndReplacesThePage) {
    test::TempDir dir;
    // The closing slash matters, because file names are appended to the root by plain
    // concatenation.
    const std::string root = dir / "user/";
    ASSERT_TRUE(WriteStartPageFile(root, "first\r\n"));
    ASSERT_TRUE(WriteStartPageFile(root, "second\r\n"));
    EXPECT_EQ(test::ReadFileBytes(root + kStartPageFileName), "second\r\n");
}

TEST(StartPageFile, FailedWriteIsReported) {
    test::TempDir dir;
    // A root whose page folder is taken by a plain file cannot hold the page.
    fs::create_directories(dir.path() / "user");
    test::WriteFileBytes(dir.path() / "user/StartPage", "");
    EXPECT_FALSE(WriteStartPageFile(dir / "user/", "new"));
    EXPECT_EQ(test::ReadFileBytes(dir.path() / "user/StartPage"), "");
}

TEST(StartPageFile, BannerIsTheUsersOnceStoredElseTheInstalledOne) {
    test::TempDir dir;
    const std::string root = dir / "user/";
    const std::string install = dir / "bin/";
    // Neither picture exists yet, and the installed path is still the answer, so a returned path
    // does not prove that there is a file.
    EXPECT_EQ(BannerPicturePath(root, install), install + kBannerFileName);
    test::WriteFileBytes(install + kBannerFileName, "GIF89a");
    EXPECT_EQ(BannerPicturePath(root, install), install + kBannerFileName);
    fs::create_directories(root + "StartPage");
    // Both pictures exist from here on, and the user's one wins.
    test::WriteFileBytes(root + kBannerFileName, "GIF89a");
    EXPECT_EQ(BannerPicturePath(root, install), root + kBannerFileName);
}

}  // namespace
}  // namespace corvane
