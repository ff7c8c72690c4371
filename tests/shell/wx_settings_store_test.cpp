#include "shell/ui/wx_settings_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "shell/app_settings.h"
#include "support/test_environment.h"

namespace corvane {
namespace {

using test::ReadFileBytes;
using test::TempDir;
using test::WriteFileBytes;

TEST(WxSettingsStore, UserStoreLivesUnderTheConfigHome) {
    std::string path = WxSettingsStore::UserStorePath("Corvane R2", "Corvane");
    EXPECT_NE(path.find("/Orrinex/Corvane R2/Corvane.ini"), std::string::npos);
    EXPECT_EQ(path.rfind(std::getenv("XDG_CONFIG_HOME"), 0), 0u);
}

TEST(WxSettingsStore, PersistsValuesAndMatchesNamesWithoutCase) {
    TempDir dir;
    std::string file = dir / "sub/Corvane.ini";
    {
        WxSettingsStore store(file);
        store.PutInt("Settings", "Theme", 3);
        store.PutText("Recent Solution List", "file1", "/w/a b/demo.esl");
        store.PutColour("Settings", "SCE_C_COMMENT_m_ForeColor", 0);
        store.SaveLayout("NormalLayout", "layout2|name=Build;state=1\nsecond line");
    }
    WxSettingsStore store(file);
    EXPECT_EQ(store.GetInt("SETTINGS", "theme", 2), 3);
    EXPECT_EQ(store.GetText("recent solution list", "FILE1", ""), "/w/a b/demo.esl");
    Colour c = 0x123;
    EXPECT_TRUE(store.GetColour("Settings", "SCE_C_COMMENT_m_ForeColor", c));
    EXPECT_EQ(c, 0u);
    EXPECT_EQ(store.LoadLayout("NormalLayout").value_or(""),
              "layout2|name=Build;state=1\nsecond line");
    store.PutInt("settings", "THEME", 0);
    EXPECT_EQ(store.GetInt("Settings", "Theme", 2), 0);
}

TEST(WxSettingsStore, DeleteSectionRemovesOnlyThatSection) {
    TempDir dir;
    WxSettingsStore store(dir / "c.ini");
    store.PutText("Recent File List", "file1", "/a.c");
    store.PutText("Settings", "ShowStartPage", "0");
    store.DeleteSection("recent file list");
    EXPECT_FALSE(store.Read("Recent File List", "file1"));
    EXPECT_TRUE(store.Read("Settings", "ShowStartPage"));
}

TEST(WxSettingsStore, CorruptFileGivesDefaultsAndIsNotRewrittenWithoutChanges) {
    TempDir dir;
    std::string file = dir / "c.ini";
    const std::string garbage =
        std::string("\x01\x02[Settings\nTheme=banana\n=\n\xff\xfe junk", 30);
    WriteFileBytes(file, garbage);
    {
        WxSettingsStore store(file);
        AppSettings app;
        CEditorSettings editor;
        LoadSettings(store, LocalDate{126, 100, 3}, "/opt/", app, editor);
        EXPECT_EQ(app.theme, 2);
        EXPECT_TRUE(app.showStartPage);
    }
    EXPECT_EQ(ReadFileBytes(file), garbage);
}

// Whatever makes the read fail, the store keeps its defaults and leaves
// the file's bytes as they are through changes, flushes and its end.
TEST(WxSettingsStore, FileThatFailsToReadIsNeverOverwritten) {
    TempDir dir;
    const std::string file = dir / "c.ini";
    const std::string bytes = "[Settings]\nTheme=3\n";
    WriteFileBytes(file, bytes);
    std::vector<std::string> asked;
    {
        WxSettingsStore store(file, [&](const std::string& path) -> std::optional<std::string> {
            asked.push_back(path);
            return std::nullopt;
        });
        EXPECT_TRUE(store.IsReadOnly());
        EXPECT_EQ(store.GetInt("Settings", "Theme", 2), 2);
        store.PutInt("Settings", "Theme", 0);
        store.PutText("Recent File List", "file1", "/a.c");
        store.DeleteSection("Settings");
        store.Flush();
        EXPECT_EQ(ReadFileBytes(file), bytes);
    }
    EXPECT_EQ(asked, std::vector<std::string>{file});
    EXPECT_EQ(ReadFileBytes(file), bytes);
    EXPECT_EQ(WxSettingsStore(file).GetInt("Settings", "Theme", 2), 3);
}

// The store holds what was read, not what the file holds by then.
TEST(WxSettingsStore, HoldsTheBytesItsReaderGave) {
    TempDir dir;
    const std::string file = dir / "c.ini";
    WriteFileBytes(file, "[Settings]\nTheme=3\n");
    {
        WxSettingsStore store(file, [](const std::string&) -> std::optional<std::string> {
            return "[Settings]\nTheme=1\n";
        });
        EXPECT_FALSE(store.IsReadOnly());
        EXPECT_EQ(store.GetInt("Settings", "Theme", 2), 1);
        store.PutText("Settings", "ShowStartPage", "0");
    }
    WxSettingsStore reread(file);
    EXPECT_EQ(reread.GetInt("Settings", "Theme", 2), 1);
    EXPECT_EQ(reread.GetText("Settings", "ShowStartPage", ""), "0");
}

TEST(WxSettingsStore, FileWithoutReadPermissionIsNeverOverwritten) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
    TempDir dir;
    std::string file = dir / "c.ini";
    WriteFileBytes(file, "[Settings]\nTheme=3\n");
    chmod(file.c_str(), 0200);
    {
        WxSettingsStore store(file);
        EXPECT_TRUE(store.IsReadOnly());
        EXPECT_EQ(store.GetInt("Settings", "Theme", 2), 2);
        store.PutInt("Settings", "Theme", 0);
    }
    chmod(file.c_str(), 0600);
    EXPECT_EQ(ReadFileBytes(file), "[Settings]\nTheme=3\n");
}

TEST(ReadSettingsFile, GivesTheBytesEmptyForNoFileAndNothingForAFolder) {
    TempDir dir;
    const char raw[] = "[S]\nk=\xC3\xA9\r\n\0tail";
    const std::string bytes(raw, sizeof raw - 1);
    WriteFileBytes(dir.path() / "c.ini", bytes);
    std::filesystem::create_directories(dir.path() / "folder.ini");
    EXPECT_EQ(ReadSettingsFile(dir / "c.ini"), bytes);
    EXPECT_EQ(ReadSettingsFile(dir / "none.ini"), "");
    EXPECT_EQ(ReadSettingsFile(dir / "folder.ini"), std::nullopt);
}

TEST(WxSettingsStore, DirectoryInPlaceOfTheFileIsReadOnly) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "c.ini");
    WxSettingsStore store(dir / "c.ini");
    EXPECT_TRUE(store.IsReadOnly());
    EXPECT_EQ(store.GetInt("Settings", "Theme", 2), 2);
}

struct FileIdentity {
    ino_t inode = 0;
    mode_t mode = 0;
};

FileIdentity Identify(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return {};
    return {st.st_ino, static_cast<mode_t>(st.st_mode & 07777)};
}

TEST(WxSettingsStore, ABurstOfChangesAsksForOneFlushThatWritesThemAll) {
    TempDir dir;
    const std::string file = dir / "c.ini";
    int requests = 0;
    WxSettingsStore store(file);
    store.SetFlushScheduler([&] { ++requests; });
    store.PutInt("Settings", "Theme", 3);
    store.PutText("Settings", "m_strLastNewProjectPath", "/w/");
    store.SaveLayout("NormalLayout", "panes");
    EXPECT_EQ(requests, 1);
    EXPECT_FALSE(std::filesystem::exists(file)) << "written before the flush";

    store.Flush();
    WxSettingsStore reread(file);
    EXPECT_EQ(reread.GetInt("Settings", "Theme", 2), 3);
    EXPECT_EQ(reread.GetText("Settings", "m_strLastNewProjectPath", ""), "/w/");
    EXPECT_EQ(reread.LoadLayout("NormalLayout").value_or(""), "panes");

    // Nothing new: no request, and a flush leaves the file alone.
    const FileIdentity written = Identify(file);
    store.PutInt("Settings", "Theme", 3);
    store.DeleteSection("No Such Section");
    EXPECT_EQ(requests, 1);
    store.Flush();
    EXPECT_EQ(Identify(file).inode, written.inode);

    store.DeleteSection("Settings");
    EXPECT_EQ(requests, 2);
}

TEST(WxSettingsStore, FlushReplacesTheFileWholeAndKeepsItsModeAndLink) {
    TempDir dir;
    const std::string real = dir / "real.ini";
    const std::string link = dir / "Corvane.ini";
    WriteFileBytes(real, "[Settings]\nTheme=3\n");
    chmod(real.c_str(), 0640);
    std::filesystem::create_symlink(real, link);
    const FileIdentity before = Identify(real);
    {
        WxSettingsStore store(link);
        store.PutInt("Settings", "Theme", 0);
        store.Flush();
    }
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    const FileIdentity after = Identify(real);
    EXPECT_NE(after.inode, before.inode) << "rewritten in place";
    EXPECT_EQ(after.mode, 0640u);
    EXPECT_EQ(WxSettingsStore(link).GetInt("Settings", "Theme", 2), 0);
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path()))
        ++files;
    EXPECT_EQ(files, 2u) << "a temporary file was left";
}

}  // namespace
}  // namespace corvane
