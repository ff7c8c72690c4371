/*
 * Checks two parts of a build run from the command line: how a goal word is parsed, and how runs
 * of styled text reach a stdio stream. The goal words are a table compared field by field. The
 * pane's text goes through a real file, once plain and once coloured, and the bytes read back are
 * compared.
 */
#include "builder/headless_build.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "builder/terminal_pane.h"
#include "support/test_environment.h"

namespace corvane {
namespace {

TEST(HeadlessBuild, GoalsOfTheCommandLine) {
    struct Case {
        std::string text;
        std::optional<BuildGoal> goal;
        std::string file;
    };
    const Case cases[] = {
        {"build", BuildGoal::Build, ""},
        {"rebuild", BuildGoal::Rebuild, ""},
        {"clean", BuildGoal::Clean, ""},
        {"binary", BuildGoal::Binary, ""},
        {"hex", BuildGoal::Hex, ""},
        {"dis", BuildGoal::Disassembly, ""},
        {"compile=src/main.c", BuildGoal::CompileFile, "src/main.c"},
        {"compile=", std::nullopt, ""},
        {"Build", std::nullopt, ""},
        {"all", std::nullopt, ""},
        {"", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseHeadlessGoal(c.text);
        ASSERT_EQ(parsed.has_value(), c.goal.has_value()) << c.text;
        // A refused text has no goal to compare, and dereferencing the empty optional would be
        // undefined.
        if (!parsed) continue;
        EXPECT_EQ(parsed->goal, *c.goal);
        EXPECT_EQ(parsed->compileFile, c.file);
    }
}

// The inner block destroys the pane before fclose, so the pane does not outlive its stream.
std::string PrintRuns(bool colour) {
    test::TempDir dir;
    const std::string path = dir / "out";
    std::FILE* file = std::fopen(path.c_str(), "w");
    {
        TerminalPane pane(file, colour);
        RichTextWriter writer;
        writer.Size(kPaneHalfPoints).Blue().Append("start\n").Bold().Append("make");
        pane.AppendRuns(writer.TakePending());
        RichTextWriter lines;
        lines.Black().Append("\nplain\n").Colour(kRedText).Append(" ! e: x\n");
        lines.Colour(kBrownText).Append(" ! w: warning: y\n");
        pane.AppendRuns(lines.TakePending());
        EXPECT_EQ(pane.PlainText(), "start\nmake\nplain\n ! e: x\n ! w: warning: y\n");
    }
    std::fclose(file);
    return test::ReadFileBytes(path);
}

TEST(HeadlessBuild, PaneTextIsColouredOnlyOnATerminal) {
    EXPECT_EQ(PrintRuns(false), "start\nmake\nplain\n ! e: x\n ! w: warning: y\n");
    // Each coloured run gets its own escape and reset, with the reset after the run's newline; the
    // black run gets neither.
    EXPECT_EQ(PrintRuns(true),
              "\033[34mstart\n\033[0m\033[1;34mmake\033[0m\nplain\n\033[31m ! e: x\n\033[0m"
              "\033[33m ! w: warning: y\n\033[0m");
}

}  // namespace
}  // namespace corvane
