// `corvane --build` on solutions and projects as scripts meet them: a
// solution without projects, and a project built again in the same folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "build/headless_run.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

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

}  // namespace
}  // namespace corvane
