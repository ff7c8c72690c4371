#pragma once
// Recognises the debugger's answer to a breakpoint typed into the debug
// console, e.g. "Breakpoint 2 at 0x3ae: file main.c, line 127." (the line
// gdb settled on, which may differ from the one asked for), so the IDE can
// mark it in the editor and keep it with the project.
#include <optional>
#include <string>
#include <string_view>

#include "debugger/breakpoint_list.h"

namespace corvane {

struct BreakpointAnswer {
    std::string file;  // as the debugger prints it
    int line = 0;      // 1-based
    BreakpointKind kind = BreakpointKind::Software;
    bool operator==(const BreakpointAnswer&) const = default;
};

// line: one console line, leading blanks and the line end removed. Answers
// begin "Breakpoint N at " or "Hardware assisted breakpoint N at ". Anything
// else gives nothing: hit reports ("Breakpoint 1, main () at main.c:121"),
// temporary breakpoints (gone after their first stop), breakpoints without a
// source line, and line numbers that are not positive decimals.
std::optional<BreakpointAnswer> RecogniseBreakpointAnswer(std::string_view line);

}  // namespace corvane
