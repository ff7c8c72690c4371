#include "shell/document_routing.h"

#include <gtest/gtest.h>

#include "shell/command_line.h"

namespace corvane {
namespace {

TEST(DocumentRouting, SolutionsAreRecognisedByExtensionInAnyCase) {
    EXPECT_TRUE(IsSolutionPath("/w/demo.esl"));
    EXPECT_TRUE(IsSolutionPath("/w/DEMO.ESL"));
    EXPECT_TRUE(IsSolutionPath("/w/demo.Esl"));
    EXPECT_FALSE(IsSolutionPath("/w/Makefile"));
    EXPECT_FALSE(IsSolutionPath("/w/esl"));
    EXPECT_FALSE(IsSolutionPath("/w/demo.esl.bak"));
}

TEST(DocumentRouting, TitlesAreRelativeOnlyWithAnActiveProject) {
    EXPECT_EQ(SourceDocumentTitle("/w/demo/src/main.c", "/w/demo/"), "src/main.c");
    EXPECT_EQ(SourceDocumentTitle("/w/demo/src/main.c", ""), "/w/demo/src/main.c");
    EXPECT_EQ(SourceDocumentTitle("/usr/include/stdio.h", "/w/demo/"), "/usr/include/stdio.h");
    EXPECT_EQ(SourceDocumentTitle("/w/lib/a.c", "/w/demo"), "../lib/a.c");
}

TEST(DocumentRouting, ChosenFilesKeepTheDialogsOrder) {
    EXPECT_EQ(SplitChosenFiles("/w/a.c|/w/s.esl|/w/b.h"),
              (std::vector<std::string>{"/w/a.c", "/w/s.esl", "/w/b.h"}));
}

TEST(CommandLine, ParsesModesAndRejectsBadInput) {
    std::string error;
    auto gui = ParseCommandLine({"/w/demo.esl"}, error);
    ASSERT_TRUE(gui);
    EXPECT_EQ(gui->mode, CommandLine::Mode::Gui);
    EXPECT_EQ(gui->file, "/w/demo.esl");

    auto build = ParseCommandLine({"--build", "x.epj", "--goal", "rebuild", "--yes"}, error);
    ASSERT_TRUE(build);
    EXPECT_EQ(build->mode, CommandLine::Mode::Build);
    EXPECT_EQ(build->goal, "rebuild");
    EXPECT_TRUE(build->answerYes);

    EXPECT_EQ(ParseCommandLine({"--version"}, error)->mode, CommandLine::Mode::Version);
    EXPECT_FALSE(ParseCommandLine({"--frobnicate"}, error));
    EXPECT_FALSE(ParseCommandLine({"a.c", "b.c"}, error));
    EXPECT_FALSE(ParseCommandLine({"--build"}, error));
}

}  // namespace
}  // namespace corvane
