/*
 * Loads settings from an empty store to check the defaults, then saves a set and loads it again to
 * check the round trip.
 */
#include "downloader/flashwick_settings.h"

#include <gtest/gtest.h>

#include "shell/settings_store.h"

namespace corvane {
namespace {

TEST(FlashwickSettings, DefaultsAndWhatIsStoredComeBack) {
    MemorySettingsStore store;
    const FlashwickSettings defaults = LoadFlashwickSettings(store, "/home/user");
    EXPECT_EQ(defaults.lastDll, "");
    EXPECT_EQ(defaults.maxViewLength, 4096u);
    EXPECT_EQ(defaults.selectedPath, "/home/user");
    EXPECT_FALSE(defaults.expanded);
    // Loading must not write the defaults back.
    EXPECT_EQ(store.WriteCount(), 0u);

    // Each value differs from its default, so a load that ignored the store would fail.
    SaveFlashwickSettings(store, {"gdb/server.so", 0x2000, "/tmp/images", true});
    const FlashwickSettings back = LoadFlashwickSettings(store, "/home/user");
    EXPECT_EQ(back.lastDll, "gdb/server.so");
    EXPECT_EQ(back.maxViewLength, 0x2000u);
    EXPECT_EQ(back.selectedPath, "/tmp/images");
    EXPECT_TRUE(back.expanded);
    // The explorer's values were kept in a group spelled "settings": one group.
    EXPECT_EQ(store.GetText("settings", "selpath", ""), "/tmp/images");
    // The flag is stored as the number 1.
    EXPECT_EQ(store.GetInt("settings", "bExpand", 0), 1);
}

}  // namespace
}  // namespace corvane
