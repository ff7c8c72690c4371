// Rows of the debugger's breakpoint table as the pane reads them: a click's
// source position and Remove Selected's command.
// fuzz-sources: src/debugger/breakpoint_info_rows.cpp src/shell/toolchain_env.cpp
// fuzz-sources: src/common/show_message.cpp
// fuzz-seeds: tests/debugger/recorded/breakpoint_info_table.txt
// fuzz-seeds: tests/debugger/recorded/breakpoint_info_cygdrive.txt
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "debugger/breakpoint_info_rows.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string row =
        corvane::BreakpointInfoRow(std::string_view(reinterpret_cast<const char*>(data), size));
    (void)corvane::BreakpointInfoRowPosition(row);
    // The command deletes exactly one breakpoint: one line, "delete " and
    // the row's number with its blank.
    if (auto removal = corvane::BreakpointInfoRowRemoval(row)) {
        const std::string& command = removal->command;
        if (command.rfind("delete ", 0) != 0 || command.back() != '\n' ||
            command.find('\n') != command.size() - 1)
            __builtin_trap();
    }
    return 0;
}
