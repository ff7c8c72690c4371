#include <gtest/gtest.h>
#include <wx/app.h>

#include <filesystem>
#include <memory>

#include "shell/ui/wx_settings_store.h"
#include "support/test_environment.h"

namespace corvane {
namespace {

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

    // A flush still queued when the store goes finds nothing to do.
    store->PutInt("Settings", "ShowStartPage", 1);
    store.reset();
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(WxSettingsStore(file).GetInt("Settings", "ShowStartPage", 0), 1);
}

}  // namespace
}  // namespace corvane
