#pragma once
// Recorded debugger answers in the forms the variable panes receive them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "debugger/recorded_gdb_output.h"
#include "debugger/response_scanner.h"

namespace corvane::test {

// The answer as a dialog's question returns it: the text before the
// prompt, without the line end that precedes the prompt.
inline std::string RecordedAnswerText(std::string_view name) {
    std::string text = RecordedGdbOutput(name);
    text.erase(text.rfind(kPromptMarker));
    if (text.ends_with('\n')) text.pop_back();
    if (text.ends_with('\r')) text.pop_back();
    return text;
}

}  // namespace corvane::test
