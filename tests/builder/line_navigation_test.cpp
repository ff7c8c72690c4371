/*
 * Checks how a line clicked in a pane becomes a place in a source file. A line is first cut to the
 * pane's buffer, then parsed as a compiler diagnostic or a search result, and then resolved
 * against the build or search folder. Columns are checked separately, by turning a compiler's
 * column into a byte offset in the source line. The parsers keep names as printed; only the target
 * functions apply a folder.
 */
#include "builder/line_navigation.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "support/test_environment.h"

namespace corvane {
namespace {

using Loc = std::optional<SourceLocation>;

TEST(LineNavigation, DiagnosticLinesOfTheBuildPane) {
    struct Case {
        std::string line;
        Loc expected;
    };
    const Case cases[] = {
        {" ! main.c:12: error: expected ';' before '}' token\n", SourceLocation{"main.c", 12}},
        {" ! main.c:12:5: error: expected ';'\n", SourceLocation{"main.c", 12, 5}},
        {" ! src/uart.c:7: warning: unused variable 'x'\n", SourceLocation{"src/uart.c", 7}},
        // The drive letter's colon comes before the third character.
        {" ! C:\\src\\a.c:7: error: x\n", SourceLocation{"C:\\src\\a.c", 7}},
        {" ! /home/u/p/a.c:40:1: error: x\n", SourceLocation{"/home/u/p/a.c", 40, 1}},
        // Only digits make a column.
        {" ! a.c:3:x1: error: y\n", SourceLocation{"a.c", 3}},
        {" ! a.c:3:: error: y\n", SourceLocation{"a.c", 3}},
        // make's own error: the only colon follows the word make.
        {" ! make: *** No rule to make target 'x'.  Stop.\n", std::nullopt},
        // Two colons, but no number between them: line 0.
        {" ! main.c: In function 'main':\n", SourceLocation{"main.c", 0}},
        {" ! ab", std::nullopt},
        {" !", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseDiagnosticLine(c.line), c.expected) << c.line;
}

// A recorded diagnostic's column, found in the recorded source: gcc counts
// display cells, with tab stops every eight and one cell per character.
TEST(LineNavigation, ColumnsOfRecordedDiagnosticsLeadToTheNamedText) {
    const std::filesystem::path recorded =
        std::filesystem::path(CORVANE_SOURCE_DIR) / "tests/builder/recorded";
    const struct {
        const char* source;
        const char* diagnostic;  // the start of a line of the recording
        const char* found;       // the text at the column
    } cases[] = {
        {"gcc_errors_and_warnings.c", "gcc_errors_and_warnings.c:4:16: error:", "undefined_name;"},
        {"gcc_errors_and_warnings.c", "gcc_errors_and_warnings.c:3:13: warning:", "unused;"},
        {"gcc_errors_and_warnings.c", "gcc_errors_and_warnings.c:7:13: error:", "\n"},
        {"gcc_utf8_column.c", "gcc_utf8_column.c:2:37: error:", "b;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.diagnostic);
        const std::string output = test::ReadFileBytes(
            recorded / (std::filesystem::path(c.source).stem().string() + ".txt"));
        const size_t at = output.find(c.diagnostic);
        ASSERT_NE(at, std::string::npos);
        // The pane puts " ! " before a diagnostic, so the recorded line gets the same prefix. The
        // + 1 keeps its newline.
        const auto location =
            ParseDiagnosticLine(" ! " + output.substr(at, output.find('\n', at) - at + 1));
        ASSERT_TRUE(location.has_value());
        std::istringstream source(test::ReadFileBytes(recorded / c.source));
        std::string line;
        // Lines count from 1, so reading location->line times leaves exactly that line in the
        // string.
        for (int i = 0; i < location->line; ++i) std::getline(source, line);
        // getline drops the newline. It is put back because a column may point just past the last
        // character, as in the 7:13 row, which expects to find "\n".
        line += "\n";
        const int offset = ByteOffsetOfColumn(line, location->column);
        EXPECT_EQ(line.substr(static_cast<size_t>(offset), std::string(c.found).size()), c.found);
    }
    // "ab" has two bytes, so column 9 stops at offset 2, and column 0 gives the start of the line.
    EXPECT_EQ(ByteOffsetOfColumn("ab", 9), 2) << "beyond the end";
    EXPECT_EQ(ByteOffsetOfColumn("ab", 0), 0);
}

TEST(LineNavigation, DiagnosticTargetIsAbsoluteInTheBuildFolderAndNeedsALineAboveZero) {
    const std::string here = "/work/project";
    EXPECT_EQ(DiagnosticTarget(" ! main.c:12: error: x\n", here),
              (SourceLocation{here + "/main.c", 12}));
    EXPECT_EQ(DiagnosticTarget(" ! ../lib/./m.c:3: error: x\n", here),
              (SourceLocation{"/work/lib/m.c", 3}));
    EXPECT_EQ(DiagnosticTarget(" ! /abs/a.c:3: error: x\n", here), (SourceLocation{"/abs/a.c", 3}));
    EXPECT_EQ(DiagnosticTarget(" ! main.c:0: error: x\n", here), std::nullopt);
    EXPECT_EQ(DiagnosticTarget(" ! main.c: In function 'main':\n", here), std::nullopt);
}

TEST(LineNavigation, ResultLinesOfTheFindPanes) {
    struct Case {
        std::string line;
        Loc expected;
    };
    const Case cases[] = {
        {"/cygdrive/c/src/a.c:9:text", SourceLocation{"/cygdrive/c/src/a.c", 9}},
        {"C:\\src\\a.c:9: int x;\n", SourceLocation{"C:\\src\\a.c", 9}},
        {"c:/src/a.c:120:a: b\n", SourceLocation{"c:/src/a.c", 120}},
        // Native paths of this system have no drive letter.
        {"src/a.c:9:text\n", SourceLocation{"src/a.c", 9}},
        {"/home/u/a.c:14:  x = 1;\n", SourceLocation{"/home/u/a.c", 14}},
        {"./main.c:3:#include <stdio.h>\n", SourceLocation{"./main.c", 3}},
        {"C:\\src\\a.c", std::nullopt},  // the second colon is missing
        {"no colon here\n", std::nullopt},
        {"Searching for \"x\"\n", std::nullopt},
        {"grep: x.c: No such file or directory\n", std::nullopt},
        {"3 occurrence(s) have been found\n", std::nullopt},
        {"a.c:0:text\n", std::nullopt},
        {":5:text\n", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseResultLine(c.line), c.expected) << c.line;
}

TEST(LineNavigation, PaneLinesAreCutToTheLineBuffer) {
    // The name alone takes 302 characters after the marker, so the cut falls before the number is
    // complete and the line no longer leads anywhere.
    const std::string longLine = " ! " + std::string(300, 'a') + ".c:5: error: x\n";
    EXPECT_EQ(CutPaneLine(longLine).size(), kPaneLineBuffer - 1);
    EXPECT_EQ(ParseDiagnosticLine(CutPaneLine(longLine)), std::nullopt);
    EXPECT_EQ(CutPaneLine("short\n"), "short\n");

    EXPECT_TRUE(IsDiagnosticPaneLine(" ! main.c:1: error"));
    EXPECT_FALSE(IsDiagnosticPaneLine("make all"));
    EXPECT_FALSE(IsDiagnosticPaneLine("!"));
    EXPECT_TRUE(IsResultPaneLine("a.c:1:x"));
    EXPECT_FALSE(IsResultPaneLine("--- Search Command Completed --- \n"));
}

// A folder with or without a trailing slash gives the same path, and an empty folder leaves the
// name relative.
TEST(LineNavigation, ResultTargetIsBelowTheSearchFolder) {
    const struct {
        const char* line;
        const char* folder;
        std::optional<SourceLocation> target;
    } cases[] = {
        {"sub/a.c:9:int x;\n", "/work/other", SourceLocation{"/work/other/sub/a.c", 9}},
        {"sub/a.c:9:int x;\n", "/work/other/", SourceLocation{"/work/other/sub/a.c", 9}},
        {"/abs/a.c:3:x\n", "/work/other", SourceLocation{"/abs/a.c", 3}},
        {"sub/a.c:9:int x;\n", "", SourceLocation{"sub/a.c", 9}},
        {"grep: Unmatched ( or \\(\n", "/work/other", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ResultTarget(c.line, c.folder), c.target) << c.line;
}

}  // namespace
}  // namespace corvane
