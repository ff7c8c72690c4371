#include <gtest/gtest.h>
#include <sys/stat.h>
#include <wx/app.h>

#include <filesystem>
#include <memory>

#include "shell/ui/wx_settings_store.h"
#include "support/test_environment.h"

namespace corvane {
namespace {

ino_t Inode(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

TEST(SettingsFlush, ChangesAreWrittenAfterTheEventThatMadeThem) {
    test::TempDir dir;
    const std::string file = dir / "Corvane.ini";
    auto store = std::make_unique<WxSettingsStore>(file);
    store->FlushAfterEachEvent();
    store->PutInt("Settings", "ShowStartPage", 0);
    store->PutText("Settings", "m_strLastNewProjectPath", "/w/");
    EXPECT_FALSE(std::filesystem::exists(file));
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(WxSettingsStore(file).GetText("Settings", "m_strLastNewProjectPath", ""), "/w/");

    // The store writes its change as it goes; the flush it queued for the
    // change then runs and leaves the file alone.
    store->PutInt("Settings", "ShowStartPage", 1);
    store.reset();
    EXPECT_EQ(WxSettingsStore(file).GetInt("Settings", "ShowStartPage", 0), 1);
    ASSERT_TRUE(wxTheApp->HasPendingEvents()) << "no flush was queued";
    const std::string written = test::ReadFileBytes(file);
    const ino_t inode = Inode(file);
    wxTheApp->ProcessPendingEvents();
    EXPECT_FALSE(wxTheApp->HasPendingEvents());
    EXPECT_EQ(test::ReadFileBytes(file), written);
    EXPECT_EQ(Inode(file), inode) << "the file was replaced";
}

}  // namespace
}  // namespace corvane
