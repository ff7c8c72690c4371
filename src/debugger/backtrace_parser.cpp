#include "debugger/backtrace_parser.h"

namespace corvane {

void BacktraceParser::Take(std::string_view line) {
    if (line == kEndSentinel) {
        publish_(std::move(text_));
        text_.clear();
        return;
    }
    text_ += line;
    text_ += '\n';
}

}  // namespace corvane
