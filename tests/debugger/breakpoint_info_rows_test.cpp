#include "debugger/breakpoint_info_rows.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/test_environment.h"

namespace corvane {
namespace {

// The rows the pane shows for a recorded answer of the debugger.
std::vector<std::string> RecordedRows(const std::string& name) {
    std::istringstream in(
        test::ReadFileBytes(std::string(CORVANE_SOURCE_DIR) + "/tests/debugger/recorded/" + name));
    std::vector<std::string> rows;
    for (std::string line; std::getline(in, line);) rows.push_back(BreakpointInfoRow(line));
    return rows;
}

struct RowCase {
    const char* recording;
    size_t row;
    std::optional<SourcePosition> position;  // what a click opens
    const char* deleteCommand;               // nullptr: Remove Selected does nothing
    const char* listFile;                    // nullptr: no list entry goes with it
    const char* listLine;
};

const RowCase kRows[] = {
    {"breakpoint_info_none.txt", 0, std::nullopt, nullptr},
    // The header.
    {"breakpoint_info_table.txt", 0, std::nullopt, nullptr},
    {"breakpoint_info_table.txt", 1, SourcePosition{"main.c", 121}, "delete 1 \n", "main.c", "121"},
    // Hit counts.
    {"breakpoint_info_table.txt", 2, std::nullopt, nullptr},
    {"breakpoint_info_table.txt", 5, std::nullopt, nullptr},
    // Hardware.
    {"breakpoint_info_table.txt", 3, SourcePosition{"main.c", 124}, "delete 2 \n", "main.c", "124"},
    // A breakpoint with two locations: the debugger deletes only whole
    // breakpoints, and the heading row names no list entry.
    {"breakpoint_info_table.txt", 4, std::nullopt, nullptr},
    {"breakpoint_info_table.txt", 6, SourcePosition{"twice.h", 4}, nullptr},
    {"breakpoint_info_table.txt", 7, SourcePosition{"twice.h", 4}, nullptr},
    // Disabled.
    {"breakpoint_info_table.txt", 8, SourcePosition{"uart.c", 18}, "delete 4 \n", "uart.c", "18"},
    // Names as a Cygwin-hosted debugger prints them open as native paths;
    // the list keeps the debugger's names.
    {"breakpoint_info_cygdrive.txt", 1, SourcePosition{"c:/work/kestrel-blinky/main.c", 121},
     "delete 1 \n", "/cygdrive/c/work/kestrel-blinky/main.c", "121"},
    {"breakpoint_info_cygdrive.txt", 2, SourcePosition{"c:/work/kestrel-blinky/uart.c", 18},
     "delete 2 \n", "/cygdrive/c/work/kestrel-blinky/uart.c", "18"},
    {"breakpoint_info_cygdrive.txt", 3, std::nullopt, nullptr},
};

TEST(BreakpointInfoRows, RecordedAnswers) {
    for (const RowCase& c : kRows) {
        const std::vector<std::string> rows = RecordedRows(c.recording);
        ASSERT_LT(c.row, rows.size()) << c.recording;
        const std::string& row = rows[c.row];
        SCOPED_TRACE(std::string(c.recording) + " row " + std::to_string(c.row) + ": " + row);

        EXPECT_EQ(BreakpointInfoRowPosition(row), c.position);
        auto removal = BreakpointInfoRowRemoval(row);
        ASSERT_EQ(removal.has_value(), c.deleteCommand != nullptr);
        if (!removal) continue;
        EXPECT_EQ(removal->command, c.deleteCommand);
        ASSERT_EQ(removal->file.has_value(), c.listFile != nullptr);
        if (removal->file) {
            EXPECT_EQ(*removal->file, c.listFile);
            EXPECT_EQ(removal->line, c.listLine);
        }
    }
}

TEST(BreakpointInfoRows, ALeadingTabBecomesFourBlanks) {
    const std::vector<std::string> rows = RecordedRows("breakpoint_info_table.txt");
    EXPECT_EQ(rows[2], "    breakpoint already hit 1 time");
    EXPECT_EQ(rows[1].substr(0, 8), "1       ");  // other rows are kept as they are
    EXPECT_EQ(rows[4], "3       breakpoint     keep y   <MULTIPLE> ");
}

}  // namespace
}  // namespace corvane
