/*
 * Makes a file, a folder and a pipe in a temporary folder and compares what FilePropertiesText
 * says of them, and of a missing path, with fixed text.
 */
#include "downloader/file_properties.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "support/outside_changes.h"
#include "support/test_environment.h"

namespace corvane {
namespace {

TEST(FileProperties, KindSizeTimeAndPermissionsOrTheReason) {
    test::TempDir dir;
    test::WriteFileBytes(dir / "image.bin", "12345");
    // An explicit chmod gives 0640 whatever the umask is.
    chmod((dir / "image.bin").c_str(), 0640);
    test::SetFileTime(dir / "image.bin", {0, 0});
    std::filesystem::create_directory(dir.path() / "folder");
    // Nothing opens the other end, so a blocking open for reading would hang here.
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
    // Time zero reads as midnight only in UTC; tzset makes the C library take up the new zone.
    setenv("TZ", "UTC", 1);
    tzset();
    const struct {
        std::string path, text;
    } cases[] = {
        {dir / "image.bin", dir / "image.bin" +
                                "\nKind: file\nSize: 5 bytes\nModified: 1970-01-01 00:00:00\n"
                                "Permissions: 0640"},
        {dir / "missing", dir / "missing" + "\nNo such file or directory"},
    };
    for (const auto& c : cases) EXPECT_EQ(FilePropertiesText(c.path), c.text);
    EXPECT_NE(FilePropertiesText(dir / "folder").find("\nKind: folder\n"), std::string::npos);
    EXPECT_NE(FilePropertiesText(dir / "pipe").find("\nKind: pipe\n"), std::string::npos);
}

}  // namespace
}  // namespace corvane
