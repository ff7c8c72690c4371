/*
 * Builds small folder trees and checks which folders are scanned, which libraries in them count as
 * download modes, and in what order. FoldersToScan gives the folder order, and ScanModeNames lists
 * libraries by their path relative to the root. The last test covers how a stored name is turned
 * into a list entry and a full path.
 */
#include "downloader/directory_scan.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "downloader/mode_list.h"
#include "support/test_environment.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

// The temporary folder's name differs on each run, so results are compared relative to it. The
// root itself becomes ".", even when it was passed with extra slashes.
std::vector<std::string> Relative(const std::vector<std::string>& paths, const fs::path& root) {
    std::vector<std::string> out;
    for (const std::string& path : paths) out.push_back(fs::relative(path, root).string());
    return out;
}

TEST(DirectoryScan, FoldersComeDepthFirstEachAfterItsSubfoldersAndTheRootLast) {
    test::TempDir dir;
    // Created out of order, so the sorted siblings in the result cannot come from creation order.
    for (const char* folder : {"b/deep", "a", "b/alpha"})
        fs::create_directories(dir.path() / folder);
    EXPECT_EQ(Relative(FoldersToScan(dir.path().string() + "//", true), dir.path()),
              (std::vector<std::string>{"a", "b/alpha", "b/deep", "b", "."}));
    EXPECT_EQ(Relative(FoldersToScan(dir.path().string(), false), dir.path()),
              (std::vector<std::string>{"."}));
}

TEST(DirectoryScan, LinksBackUpTheTreeAreNotFollowedForEver) {
    test::TempDir dir;
    fs::create_directories(dir.path() / "sub");
    // "sub/up" leads back to the root and would make a plain recursive walk endless. Each real
    // folder is therefore visited once, under the first name that reaches it; "again" sorts before
    // "sub".
    fs::create_directory_symlink(dir.path(), dir.path() / "sub" / "up");
    fs::create_directory_symlink(dir.path() / "sub", dir.path() / "again");
    test::WriteFileBytes(dir.path() / "sub" / "m.so", "x");
    // "again" is "sub" a second time: its library is listed once.
    EXPECT_EQ(ScanModeNames(dir.path().string()), (std::vector<std::string>{"again/m.so"}));
}

TEST(DirectoryScan, ModesAreTheLibrariesOfTheFolderTreeSubfoldersFirst) {
    test::TempDir dir;
    fs::create_directories(dir.path() / "gdb");
    fs::create_directories(dir.path() / "lib.so");  // a folder, not a library
    // The name must end in ".so" and not start with a dot, which leaves out "x.so.1" and
    // ".hidden.so".
    for (const char* file : {"z.so", "a.so", "notes.txt", "gdb/server.so", ".hidden.so", "x.so.1"})
        test::WriteFileBytes(dir.path() / file, "x");
    // A link to a library counts as a mode of its own, while one whose target is gone is left out.
    fs::create_symlink(dir.path() / "a.so", dir.path() / "link.so");
    fs::create_symlink(dir.path() / "gone", dir.path() / "dangling.so");
    EXPECT_EQ(ScanModeNames(dir.path().string()),
              (std::vector<std::string>{"gdb/server.so", "a.so", "link.so", "z.so"}));
}

TEST(DirectoryScan, AMissingFolderHasNoModes) {
    test::TempDir dir;
    // A missing folder gives empty lists, not an exception.
    EXPECT_TRUE(ScanModeNames(dir / "SBin").empty());
    EXPECT_TRUE(FoldersToScan(dir / "SBin", true).empty());
}

TEST(ModeList, TheStoredModeIsFoundByItsExactName) {
    const std::vector<std::string> names{"gdb/server.so", "copy.so"};
    // Entry 0 means no mode is selected, so names start at 1: "copy.so" has index 1 and entry 2. A
    // name that differs in case or is gone falls back to 0.
    const struct {
        const char* stored;
        size_t entry;
    } cases[] = {{"copy.so", 2}, {"gdb/server.so", 1}, {"Copy.so", 0},
                 {"", 0},        {kNotSelected, 0},    {"missing.so", 0}};
    for (const auto& c : cases) EXPECT_EQ(StoredModeEntry(names, c.stored), c.entry) << c.stored;
    EXPECT_EQ(ModePath(ModeFolder("/opt/fw/"), "gdb/server.so"), "/opt/fw/SBin/gdb/server.so");
}

}  // namespace
}  // namespace corvane
