#include "shell/file_stamp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "support/outside_changes.h"
#include "support/test_environment.h"

namespace corvane {
namespace {

constexpr timespec kThen{1'700'000'000, 100};

TEST(FileStamp, AMissingFileHasNone) {
    test::TempDir dir;
    EXPECT_FALSE(StampOfFile(dir / "missing.c").present);
    EXPECT_FALSE(StampOfFile("").present);
}

TEST(FileStamp, EveryRewriteGivesAnotherStamp) {
    const struct Case {
        const char* what;
        std::function<void(const test::TempDir& dir, const std::string& path)> change;
        bool differs;
    } cases[] = {
        {"untouched", [](const test::TempDir&, const std::string&) {}, false},
        {"rewritten in the same second with the same size",
         [](const test::TempDir&, const std::string& path) {
             test::WriteFileBytes(path, "int b;\n");
             test::SetFileTime(path, {kThen.tv_sec, kThen.tv_nsec + 1});
         },
         true},
        {"grown with its time put back",
         [](const test::TempDir&, const std::string& path) {
             test::WriteFileBytes(path, "int ab;\n");
             test::SetFileTime(path, kThen);
         },
         true},
        {"replaced by another file of the same size and time",
         [](const test::TempDir& dir, const std::string& path) {
             const std::string other = dir / "other.c";
             test::WriteFileBytes(other, "int c;\n");
             test::SetFileTime(other, kThen);
             std::filesystem::rename(other, path);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        const std::string path = dir / "main.c";
        test::WriteFileBytes(path, "int a;\n");
        test::SetFileTime(path, kThen);
        const FileStamp before = StampOfFile(path);
        ASSERT_TRUE(before.present);
        EXPECT_EQ(before.size, 7u);
        c.change(dir, path);
        EXPECT_EQ(StampOfFile(path) != before, c.differs);
    }
}

}  // namespace
}  // namespace corvane
