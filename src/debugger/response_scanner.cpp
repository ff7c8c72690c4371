/*
 * Cuts a stream of bytes into events: bytes pile up in line_ until a line feed or a closing
 * parenthesis decides what they were. A line feed always completes a line or an annotation, while
 * a parenthesis completes only a prompt. Both ways clear line_ when they report an event, so the
 * next byte starts a new one.
 */
#include "debugger/response_scanner.h"

namespace corvane {

std::string_view WithoutLeadingBlanks(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

std::optional<ScanEvent> ResponseScanner::Add(char byte) {
    if (byte == '\n') return EndLine();
    if (byte == ')') return CloseParenthesis();
    // NUL bytes are dropped and never reach an event's text.
    if (byte != '\0') line_.push_back(byte);
    return std::nullopt;
}

std::optional<ScanEvent> ResponseScanner::EndLine() {
    std::string text(WithoutLeadingBlanks(line_));
    line_.clear();
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (text.starts_with(kAnnotationMarker))
        return ScanEvent{ScanEvent::Kind::Annotation, text.substr(kAnnotationMarker.size())};
    return ScanEvent{ScanEvent::Kind::Line, std::move(text)};
}

// A ")" ends the prompt only on a line that starts with the prompt marker;
// any other ")" is ordinary output.
std::optional<ScanEvent> ResponseScanner::CloseParenthesis() {
    const std::string_view text = WithoutLeadingBlanks(line_);
    if (text.empty() || text.front() != kPromptMarker) {
        line_.push_back(')');
        return std::nullopt;
    }
    // The text is a view into line_, so it must be copied into the event before line_ is cleared.
    // The marker is cut off and the parenthesis, not yet stored, is added back.
    ScanEvent prompt{ScanEvent::Kind::Prompt, std::string(text.substr(1)) + ")"};
    line_.clear();
    return prompt;
}

}  // namespace corvane
