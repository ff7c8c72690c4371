/*
 * Opens real files in a temporary folder and checks how they are shown as hex dump rows of 16
 * bytes. A path goes through BinaryFile::Open, which returns either a file object or null with a
 * reason for the user. Rows are then asked for by byte offset, and size and contents follow the
 * file on disk while it stays open.
 */
#include "downloader/binary_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "support/test_environment.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

TEST(BinaryFile, RowsAreReadWhereAskedAndEndWithTheFile) {
    test::TempDir dir;
    test::WriteFileBytes(dir / "-x", "0123456789abcdefGHIJ");
    std::string reason;
    auto file = BinaryFile::Open(dir / "-x", reason);
    ASSERT_TRUE(file) << reason;
    EXPECT_EQ(file->Size(), 20u);
    EXPECT_EQ(file->RowAt(0).text, "0123456789abcdef");
    // Bytes 16 to 19 remain, so the row has four filled cells: 'J' is 4A in cell 3, and cell 4 is
    // empty.
    const HexRow last = file->RowAt(16);
    EXPECT_EQ(last.address, "0x00000010");
    EXPECT_EQ(last.text, "GHIJ");
    EXPECT_EQ(last.hex[3], "4A");
    EXPECT_EQ(last.hex[4], "");
    // An offset past the end gives an empty row, not an error.
    EXPECT_EQ(file->RowAt(32).text, "");
    // A file that grows is seen at the next read.
    test::WriteFileBytes(dir / "-x", std::string(40, 'z'));
    EXPECT_EQ(file->Size(), 40u);
    // The same offset now holds the last 40 - 32 = 8 bytes.
    EXPECT_EQ(file->RowAt(32).text, "zzzzzzzz");
}

TEST(BinaryFile, OnlyRegularFilesOpenAndTheReasonIsGiven) {
    test::TempDir dir;
    fs::create_directory(dir.path() / "folder");
    // Nothing ever writes to this pipe, so an open that waited for a writer would hang the test.
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
    test::WriteFileBytes(dir / "image.bin", "x");
    fs::create_symlink(dir / "image.bin", dir.path() / "link.bin");
    // The expected reason is the path followed by reasonEnd, and stays empty when the file opens.
    // A link is judged by what it points to.
    const struct {
        std::string path;
        bool opens;
        std::string reasonEnd;
    } cases[] = {
        {dir / "image.bin", true, ""},
        {dir / "link.bin", true, ""},
        {dir / "folder", false, " is a folder, not a file."},
        {dir / "pipe", false, " is a pipe, not a file."},
        {"/dev/zero", false, " is a device, not a file."},
        {dir / "missing", false, " cannot be opened: No such file or directory"},
    };
    for (const auto& c : cases) {
        std::string reason;
        const bool opened = BinaryFile::Open(c.path, reason) != nullptr;
        EXPECT_EQ(opened, c.opens) << c.path;
        EXPECT_EQ(reason, c.opens ? "" : c.path + c.reasonEnd);
    }
}

TEST(BinaryFile, AnUnreadableFileSaysSo) {
    // Root passes permission checks, so the open would succeed and the test would fail.
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
    test::TempDir dir;
    test::WriteFileBytes(dir / "secret.bin", "x");
    fs::permissions(dir / "secret.bin", fs::perms::none);
    std::string reason;
    EXPECT_FALSE(BinaryFile::Open(dir / "secret.bin", reason));
    EXPECT_EQ(reason, dir / "secret.bin" + " cannot be opened: Permission denied");
}

}  // namespace
}  // namespace corvane
