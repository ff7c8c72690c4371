#include "shell/recent_lists.h"

#include <gtest/gtest.h>

#include <functional>

namespace corvane {
namespace {

void Fill(SettingsStore& store, int count) {
    for (int i = 1; i <= count; ++i)
        store.PutText(kRecentSolutionSection, "file" + std::to_string(i),
                      "/s/sol" + std::to_string(i) + ".esl");
}

TEST(RecentSolutions, AddingACaseVariantMovesItsEntryToTheTop) {
    MemorySettingsStore store;
    Fill(store, 8);
    AddRecentSolution(store, "/S/SOL3.ESL");
    auto list = ReadRecentSolutions(store);
    ASSERT_EQ(list.size(), 8u);
    EXPECT_EQ(list[0], "/S/SOL3.ESL");
    EXPECT_EQ(list[1], "/s/sol1.esl");
    EXPECT_EQ(list[2], "/s/sol2.esl");
    EXPECT_EQ(list[3], "/s/sol4.esl");
    EXPECT_EQ(list[7], "/s/sol8.esl");
}

TEST(RecentSolutions, KeepsEightEntriesAtMost) {
    MemorySettingsStore store;
    Fill(store, 8);
    AddRecentSolution(store, "/s/new.esl");
    auto list = ReadRecentSolutions(store);
    ASSERT_EQ(list.size(), 8u);
    EXPECT_EQ(list[0], "/s/new.esl");
    EXPECT_EQ(list[7], "/s/sol7.esl");
}

TEST(RecentSolutions, RelativePathIsStoredAbsolute) {
    MemorySettingsStore store;
    AddRecentSolution(store, "demo.esl");
    auto list = ReadRecentSolutions(store);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].front(), '/');
    EXPECT_NE(list[0].find("demo.esl"), std::string::npos);
}

TEST(RecentSolutions, RemoveMatchesExactlyAndClosesTheGap) {
    MemorySettingsStore store;
    Fill(store, 3);
    RemoveRecentSolution(store, "/S/SOL2.ESL");
    EXPECT_EQ(ReadRecentSolutions(store).size(), 3u);
    RemoveRecentSolution(store, "/s/sol2.esl");
    EXPECT_EQ(ReadRecentSolutions(store), (std::vector<std::string>{"/s/sol1.esl", "/s/sol3.esl"}));
    EXPECT_EQ(store.GetText(kRecentSolutionSection, "file2", ""), "/s/sol3.esl");
    EXPECT_FALSE(store.Read(kRecentSolutionSection, "file3").has_value());
}

TEST(RecentFileList, HoldsFourWithCaseInsensitiveMoveUp) {
    RecentFileList list;
    for (auto p : {"/a.c", "/b.c", "/c.c", "/d.c", "/e.c"}) list.Add(p);
    EXPECT_EQ(list.Entries()[0], "/e.c");
    EXPECT_EQ(list.Entries()[3], "/b.c");
    list.Add("/C.C");
    EXPECT_EQ(list.Entries(), (std::array<std::string, 4>{"/C.C", "/e.c", "/d.c", "/b.c"}));
}

TEST(RecentFileList, SaveClearsTheSectionAndSkipsAnUnchangedList) {
    MemorySettingsStore store;
    store.PutText(kRecentFileSection, "file1", "/old.c");
    store.PutText(kRecentFileSection, "file2", "/gone.c");
    RecentFileList list;
    list.Load(store);
    size_t before = store.WriteCount();
    list.Save(store);
    EXPECT_EQ(store.WriteCount(), before);

    list.Remove("/gone.c");
    list.Add("/new.c");
    list.Save(store);
    EXPECT_EQ(ReadRecentFiles(store), (std::vector<std::string>{"/new.c", "/old.c"}));
}

TEST(RecentLists, EveryChangeIsFlushedAtOnceAndNoChangeIsNot) {
    MemorySettingsStore store;
    RecentFileList files;
    struct Step {
        const char* what;
        std::function<void()> change;
        size_t flushes;  // after the step
    };
    const Step steps[] = {
        {"add a solution", [&] { AddRecentSolution(store, "/s/a.esl"); }, 1},
        {"remove a solution", [&] { RemoveRecentSolution(store, "/s/a.esl"); }, 2},
        {"remove one not listed", [&] { RemoveRecentSolution(store, "/s/b.esl"); }, 2},
        {"save changed files", [&] { files.Add("/a.c"), files.Save(store); }, 3},
        {"save unchanged files", [&] { files.Save(store); }, 3},
    };
    for (const auto& step : steps) {
        step.change();
        EXPECT_EQ(store.FlushCount(), step.flushes) << step.what;
    }
}

}  // namespace
}  // namespace corvane
