#include "debugger/breakpoint_list.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

constexpr auto kSw = BreakpointKind::Software;
constexpr auto kHw = BreakpointKind::Hardware;

std::vector<std::string> Lines(const BreakpointList& list, const std::string& file) {
    std::vector<std::string> lines;
    if (const BreakpointFile* entry = list.Find(file))
        for (const auto& bp : entry->breakpoints) lines.push_back(bp.line);
    return lines;
}

TEST(BreakpointList, AddKeepsOrderAndIgnoresAnExistingLine) {
    BreakpointList list;
    list.Add("main.c", "12", kSw);
    list.Add("util.c", "3", kHw);
    list.AddLine("main.c", 40, kHw);
    list.Add("main.c", "12", kHw);  // already there: kind stays software

    EXPECT_EQ(list.Count(), 3);
    ASSERT_EQ(list.Files().size(), 2u);
    EXPECT_EQ(list.Files()[0].file, "main.c");
    EXPECT_EQ(list.Files()[1].file, "util.c");
    EXPECT_EQ(Lines(list, "main.c"), (std::vector<std::string>{"12", "40"}));
    EXPECT_EQ(list.Files()[0].breakpoints[0].kind, kSw);
    EXPECT_EQ(list.Files()[0].breakpoints[1].kind, kHw);
}

TEST(BreakpointList, FileNamesAndLinesCompareExactly) {
    BreakpointList list;
    list.Add("main.c", "5", kSw);
    list.Add("Main.c", "5", kSw);
    list.Add("main.c", "05", kSw);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Files().size(), 2u);

    list.Remove("MAIN.C", "5");
    list.Remove("main.c", "6");
    EXPECT_EQ(list.Count(), 3);
}

TEST(BreakpointList, RemovingTheLastLineDropsTheFileEntry) {
    BreakpointList list;
    list.Add("main.c", "12", kSw);
    list.Add("util.c", "7", kSw);
    list.Remove("main.c", "12");
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Find("main.c"), nullptr);
    ASSERT_EQ(list.Files().size(), 1u);
    EXPECT_EQ(list.Files()[0].file, "util.c");
}

TEST(BreakpointList, RemoveFileAndClearKeepTheCountRight) {
    BreakpointList list;
    list.AddLine("main.c", 1, kSw);
    list.AddLine("main.c", 2, kHw);
    list.AddLine("util.c", 9, kSw);
    list.RemoveFile("main.c");
    EXPECT_EQ(list.Count(), 1);
    list.RemoveFile("none.c");
    EXPECT_EQ(list.Count(), 1);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(list.Files().empty());
    list.AddLine("main.c", 1, kSw);
    EXPECT_EQ(list.Count(), 1);
}

}  // namespace
}  // namespace corvane
