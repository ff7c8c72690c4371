#pragma once
// What starting the debugger needs besides the process runner: the start-up
// script "gdbinit" it reads before its first prompt, its command line and the
// prompt it is told to print.
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

class BreakpointList;

// The start-up script: quiet settings, the prompt marked with 0x19 (so it
// stands out from any ")" in ordinary output), one "break"/"hbreak" line per
// breakpoint in list order, the project's debugger script (lines joined by
// CR LF) with LF line ends, then "set radix 16" so that the numbers in the
// lines before it are still read in decimal. A breakpoint whose file or line
// holds a control character is left out: it would split its line and give
// the debugger a command nobody wrote.
std::string StartupScript(std::string_view prompt, const BreakpointList& breakpoints,
                          std::string_view debuggerScript);

// Writes the script as <projectDirectory>/gdbinit; false when it cannot be
// created.
bool WriteStartupScript(const std::string& projectDirectory, std::string_view text);

// "<core>-elf-gdb -x gdbinit -nw -fullname <targetPath>", written so that the
// command-line split gives the target path back as one argument that gdb
// takes for a file name, whatever characters it holds. core is a name from
// the core table.
std::string DebuggerCommandLine(std::string_view core, std::string_view targetPath);

// The prompt of the core's debugger, e.g. "(kestrel-gdb)"; nothing for a core
// outside the table (letter case counts).
std::optional<std::string_view> DebuggerPrompt(std::string_view core);

}  // namespace corvane
