#pragma once
// The debug console's side of typed commands and of the debugger's output:
// what Enter on a console line sends, and how output text is shown.
#include <string>
#include <string_view>

namespace corvane {

enum class ConsoleAction {
    Ignore,   // nothing is sent and no line break is inserted
    Invalid,  // no prompt in the line: "Invalid Command", then a new prompt
    Refused,  // the command holds control characters; nothing is sent
    Send,     // text is written to the debugger
};

struct ConsoleCommand {
    ConsoleAction action = ConsoleAction::Ignore;
    std::string text;  // for Send: the command followed by "\n"
    bool operator==(const ConsoleCommand&) const = default;
};

// Enter pressed on a console line. Only the first 256 characters of the line
// count. The command is what follows the first occurrence of the prompt (text
// typed in front of the prompt is not part of it); CRs in it become blanks.
ConsoleCommand ConsoleEnter(std::string_view caretLine, std::string_view prompt, bool debugging);

// True for output that asks the user "(y or n)" and waits for the answer. A
// question gdb answered itself ("[answered Y; input not from terminal]", as
// it does whenever its input is a pipe) waits for nothing and is not one.
bool AsksYesNo(std::string_view text);

// Output text as the console shows it: every TAB becomes four blanks.
std::string ConsoleText(std::string_view text);

}  // namespace corvane
