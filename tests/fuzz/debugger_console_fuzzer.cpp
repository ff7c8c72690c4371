// Debugger output lines through the breakpoint-answer recogniser, and typed
// console lines through the Enter key.
// fuzz-sources: src/debugger/breakpoint_answer.cpp src/debugger/console_command.cpp
// fuzz-seeds: tests/debugger/recorded/break_line_without_code.txt
// fuzz-seeds: tests/debugger/recorded/hbreak.txt tests/debugger/recorded/break_function.txt
// fuzz-seeds: tests/debugger/recorded/continue_to_stored_breakpoint.txt
// fuzz-seeds: tests/debugger/recorded/delete_with_confirm_on.txt
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "debugger/breakpoint_answer.h"
#include "debugger/console_command.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);

    if (auto answer = corvane::RecogniseBreakpointAnswer(text)) {
        // A recognised answer names a file and a line the editor can mark.
        if (answer->file.empty() || answer->line <= 0) __builtin_trap();
        if (text.find(answer->file) == std::string_view::npos) __builtin_trap();
    }

    corvane::ConsoleCommand command = corvane::ConsoleEnter(text, "(kestrel-gdb)", true);
    if (command.action == corvane::ConsoleAction::Send) {
        // Exactly one command line reaches the debugger.
        std::string_view sent = command.text;
        if (sent.size() < 2 || sent.size() > 256 || sent.back() != '\n') __builtin_trap();
        for (char c : sent.substr(0, sent.size() - 1))
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) __builtin_trap();
    } else if (!command.text.empty()) {
        __builtin_trap();
    }

    corvane::AsksYesNo(text);
    if (corvane::ConsoleText(text).find('\t') != std::string::npos) __builtin_trap();
    return 0;
}
