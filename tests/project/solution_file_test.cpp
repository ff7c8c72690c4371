// The .esl text: writer byte for byte and the reader's rules.
#include <gtest/gtest.h>

#include "project/solution_file_format.h"
#include "project_test_support.h"

namespace corvane {
namespace {

using test::Golden;

Solution TwoProjects() {
    Solution s;
    s.AppendEntry("demo", nullptr);
    s.AppendEntry("lib/util", nullptr);
    s.SetActive(1);
    return s;
}

TEST(SolutionFile, WritesTheTwoProjectExampleByteForByte) {
    Solution s = TwoProjects();
    EXPECT_EQ(WriteSolutionText(s, ActiveSourceView{"main.c *", 42}), Golden("two_projects.esl"));
}

TEST(SolutionFile, ReadsTheTwoProjectExampleBack) {
    Solution s;
    ASSERT_TRUE(ReadSolutionText(Golden("two_projects.esl"), s));
    ASSERT_EQ(s.projects.size(), 2u);
    EXPECT_EQ(s.projects[0]->name, "demo");
    EXPECT_EQ(s.projects[1]->name, "lib/util");
    EXPECT_EQ(s.ActiveIndex(), 1);
    EXPECT_EQ(s.version, "1.0");
    EXPECT_EQ(s.lastOpenedFile, "main.c");
    EXPECT_EQ(s.lastOpenedLine, 42);
    EXPECT_EQ(WriteSolutionText(s, ActiveSourceView{s.lastOpenedFile, s.lastOpenedLine}),
              Golden("two_projects.esl"));
}

TEST(SolutionFile, OptionalKeysAreWrittenOnlyWithAValue) {
    Solution s;
    s.version = "";
    s.userVersion = "";
    s.author = "Ann";
    s.AppendEntry("", nullptr);
    s.SetActive(0);
    std::string text = WriteSolutionText(s, std::nullopt);
    EXPECT_EQ(text.substr(text.find("\n\n\n") + 3), "Author=Ann\nProject=\n");

    Solution blank;
    text = WriteSolutionText(blank, std::nullopt);
    EXPECT_EQ(text.substr(text.find("\n\n\n") + 3), "Version=1.0\n");
}

TEST(SolutionFile, StoredTitleLosesTheModifiedMark) {
    EXPECT_EQ(StoredDocumentTitle("main.c *"), "main.c");
    EXPECT_EQ(StoredDocumentTitle("src/a b.c * "), "src/a b.c");
    EXPECT_EQ(StoredDocumentTitle("x *y"), "xy");
    EXPECT_EQ(StoredDocumentTitle("plain.c"), "plain.c");
}

TEST(SolutionFile, ReaderRules) {
    const std::string head = "//This is the Solution file for Corvane.\n\n\n";
    struct Case {
        const char* what;
        std::string text;
        bool ok;
    };
    const Case cases[] = {
        {"a blank solution opens empty", head + "Version=1.0\n", true},
        {"projects of which none is active", head + "Project=demo\nProject=lib\n", false},
        {"AProject before its Project", head + "AProject=demo\nProject=demo\n", false},
        {"AProject of an unknown name", head + "Project=demo\nAProject=Demo\n", false},
        {"a line without =", head + "Project=demo\nAProject=demo\njunk\n", false},
        {"a blank-only line is not empty", head + "Project=demo\nAProject=demo\n  \n", false},
        {"unknown keys, comments and empty lines pass",
         head + "  // note\nColour=red\n\nProject=demo\r\nAProject=demo\n", true},
    };
    for (const auto& c : cases) {
        Solution s;
        EXPECT_EQ(ReadSolutionText(c.text, s), c.ok) << c.what;
    }
}

TEST(SolutionFile, OnlyAFileWithTheHeaderIsASolutionFile) {
    const std::string two = Golden("two_projects.esl");
    struct Case {
        const char* what;
        std::string bytes;
        bool isSolution;
    };
    const Case cases[] = {
        {"as written", two, true},
        {"CR LF line ends", test::WithLineEnds(two, "\r\n"), true},
        {"CR line ends", test::WithLineEnds(two, "\r"), true},
        {"no header", two.substr(two.find("Version=")), false},
        {"the header on the second line", "\n" + two, false},
        {"UTF-16", test::Utf16Le(two), false},
        {"a NUL byte", two + std::string(1, '\0'), false},
        {"empty", "", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsSolutionFileText(c.bytes), c.isSolution) << c.what;
}

TEST(SolutionFile, OtherLineEndsReadLikeLineFeeds) {
    const std::string two = Golden("two_projects.esl");
    for (const char* ends : {"\r\n", "\r"}) {
        SCOPED_TRACE(testing::PrintToString(ends));
        Solution s;
        ASSERT_TRUE(ReadSolutionText(test::WithLineEnds(two, ends), s));
        EXPECT_EQ(WriteSolutionText(s, ActiveSourceView{s.lastOpenedFile, s.lastOpenedLine}), two);
    }
}

TEST(SolutionFile, ReaderTakesEveryKey) {
    Solution s;
    ASSERT_TRUE(
        ReadSolutionText("Version=2\nUserVersion=\nAuthor=A=B\nProject=a\nProject=sub/demo\n"
                         "AProject=sub/demo\nLastOpenedFile=src/x.c\nLastOpenedFileLine=7x\n",
                         s));
    EXPECT_EQ(s.version, "2");
    EXPECT_EQ(s.userVersion, "");
    EXPECT_EQ(s.author, "A=B");
    EXPECT_EQ(s.ActiveEntry()->name, "sub/demo");
    EXPECT_EQ(s.lastOpenedFile, "src/x.c");
    EXPECT_EQ(s.lastOpenedLine, 7);
}

TEST(SolutionFile, LongLinesReadBackWhole) {
    Solution s;
    s.AppendEntry(std::string(1500, 'd') + "/demo", nullptr);
    s.SetActive(0);
    const ActiveSourceView view{std::string(3000, 'f') + ".c", 9};
    const std::string text = WriteSolutionText(s, view);
    Solution read;
    ASSERT_TRUE(ReadSolutionText(text, read));
    ASSERT_EQ(read.projects.size(), 1u);
    EXPECT_EQ(read.ActiveEntry()->name, s.projects[0]->name);
    EXPECT_EQ(read.lastOpenedFile, view.title);
    EXPECT_EQ(WriteSolutionText(read, view), text);
}

TEST(SolutionFile, OpenProjectSolutionText) {
    EXPECT_EQ(SingleProjectSolutionText("demo"),
              "//This is the Solution file for Corvane.\n"
              "//WARNING: DO NOT EDIT OR DELETE THIS SOLUTION FILE!\n"
              "//\t\tOrrinex. https://www.orrinex.com\n"
              "Version=1.0\nProject=demo\nAProject=demo\n");
}

}  // namespace
}  // namespace corvane
