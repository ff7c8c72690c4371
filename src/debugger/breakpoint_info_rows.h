#pragma once
// The rows of the Breakpoint Info pane: the debugger's "info breakpoint"
// answer, one line a row, and what a click or Remove Selected makes of a row.
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

struct SourcePosition {
    std::string file;
    int line = 0;
    bool operator==(const SourcePosition&) const = default;
};

// A response line as a row: a leading TAB (the hit-count lines) becomes
// four blanks.
std::string BreakpointInfoRow(std::string_view responseLine);

// The source position a row names after " at ", e.g. main.c:5 in
// "1 breakpoint keep y 0x00000080 in main at main.c:5"; nothing for rows
// without one or without a line number.
std::optional<SourcePosition> BreakpointInfoRowPosition(std::string_view row);

struct BreakpointRemoval {
    std::string command;  // "delete N \n"
    // The list entry to remove with it, when the row names a position.
    std::optional<std::string> file;
    std::string line;
};

// What Remove Selected does with a row: nothing for the header, the
// hit-count lines, the locations of a breakpoint with several ("1.1") and
// the row heading those locations.
std::optional<BreakpointRemoval> BreakpointInfoRowRemoval(std::string_view row);

}  // namespace corvane
