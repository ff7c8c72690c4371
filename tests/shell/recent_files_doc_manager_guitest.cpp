#include "shell/ui/recent_files_doc_manager.h"

#include <gtest/gtest.h>

#include "shell/recent_lists.h"
#include "shell/settings_store.h"

namespace corvane {
namespace {

using Strings = std::vector<std::string>;

TEST(RecentFilesDocManager, LoadsTheStoredListAndWritesEveryChangeAtOnce) {
    MemorySettingsStore store;
    store.PutText(kRecentFileSection, "file1", "/w/new.c");
    store.PutText(kRecentFileSection, "file2", "/w/old.c");
    const size_t writesBefore = store.WriteCount();
    RecentFilesDocManager manager;
    manager.KeepRecentFilesIn(store);
    ASSERT_EQ(manager.GetHistoryFilesCount(), 2u);
    EXPECT_EQ(manager.GetHistoryFile(0), "/w/new.c");
    EXPECT_EQ(store.WriteCount(), writesBefore) << "loading rewrote the list";
    EXPECT_EQ(store.FlushCount(), 0u);

    manager.AddFileToHistory("/w/main.c");
    EXPECT_EQ(ReadRecentFiles(store), (Strings{"/w/main.c", "/w/new.c", "/w/old.c"}));
    EXPECT_EQ(store.FlushCount(), 1u);

    manager.RemoveFileFromHistory(1);
    EXPECT_EQ(ReadRecentFiles(store), (Strings{"/w/main.c", "/w/old.c"}));
    EXPECT_EQ(store.FlushCount(), 2u);
}

}  // namespace
}  // namespace corvane
