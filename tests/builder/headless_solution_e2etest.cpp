// `corvane --build` on solutions and projects as scripts meet them: a
// solution without projects, and a project built again in the same folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "builder/headless_cli_support.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

// The solution text holds a version but no project, so it opens and then ends with status 99. The
// reason goes to standard error under the file's stem.
TEST(HeadlessSolution, SolutionWithoutProjectsOpensAndHasNothingToBuild) {
    test::kit::UseKit();
    test::TempDir dir;
    test::WriteFileBytes(dir / "blank.esl",
                         "//This is the Solution file for Corvane.\n\n\nVersion=1.0\n");
    const test::CliRun run = test::Corvane(dir.path(), "blank.esl");
    EXPECT_EQ(run.status, 99);
    EXPECT_EQ(run.err, "blank has no active project to build\n");
    EXPECT_EQ(run.out, "");
}

TEST(HeadlessSolution, ProjectBuildsAgainWithTheSolutionItsFirstBuildWrote) {
    test::kit::UseKit();
    test::TempDir temp;
    const fs::path dir = test::kit::CopyExample("kestrel-blinky", temp);
    // Without the example's own solution the first run has to write one, which the second run then
    // finds.
    fs::remove(dir / "kestrel-blinky.esl");

    const test::CliRun first = test::Corvane(dir, "kestrel-blinky.epj");
    ASSERT_EQ(first.status, 0) << first.out << first.err;
    EXPECT_EQ(first.err, "");
    const std::string solution = test::ReadFileBytes(dir / "kestrel-blinky.esl");
    ASSERT_NE(solution.find("AProject=kestrel-blinky\n"), std::string::npos);

    // With the target removed, finding it again below proves that the second run linked it, not
    // that the first run's file was still there.
    fs::remove(dir / "output/kestrel-blinky.elf");
    const test::CliRun second = test::Corvane(dir, "kestrel-blinky.epj");
    EXPECT_EQ(second.status, 0) << second.out << second.err;
    EXPECT_EQ(second.err,
              "Solution file is exist.\nWould you like to open it?\n"
              "  -> OK (answered without --yes: it overwrites nothing)\n");
    EXPECT_TRUE(fs::exists(dir / "output/kestrel-blinky.elf"));
}

// Converting the old format would overwrite the project, so without --yes the answer is No. The
// bytes must then be unchanged, and no old.001 backup may appear.
TEST(HeadlessSolution, QuestionThatRewritesAFileWaitsForYes) {
    test::kit::UseKit();
    test::TempDir dir;
    const std::string old =
        test::ReadFileBytes(CORVANE_SOURCE_DIR "/tests/project/golden/old_format.epj");
    test::WriteFileBytes(dir / "old.epj", old);
    // The exit status is left unchecked here; only the question, its answer and the files count.
    const test::CliRun run = test::Corvane(dir.path(), "old.epj");
    EXPECT_NE(run.err.find("(old version : *.001)\n  -> No (--yes answers Yes)\n"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(test::ReadFileBytes(dir / "old.epj"), old);
    EXPECT_FALSE(fs::exists(dir / "old.001"));
}

}  // namespace
}  // namespace corvane
