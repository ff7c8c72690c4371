#pragma once
// Splits the debugger's output into what the IDE recognises in it: complete
// lines, source-position annotations (lines that start with two 0x1A) and
// the prompt (0x19 followed by the core's prompt, without a line end).
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

inline constexpr char kPromptMarker = '\x19';
inline constexpr std::string_view kAnnotationMarker = "\x1a\x1a";

struct ScanEvent {
    enum class Kind { Line, Annotation, Prompt };
    Kind kind;
    // Line: leading blanks and one trailing CR removed, no LF. Annotation:
    // the text after the two 0x1A. Prompt: the bare prompt, "(core-gdb)".
    std::string text;
};

class ResponseScanner {
  public:
    // Takes one byte of output; an event when the byte completed one.
    std::optional<ScanEvent> Add(char byte);
    // Output not yet ended by a line feed or a prompt.
    const std::string& Pending() const { return line_; }
    void TakePending() { line_.clear(); }

  private:
    std::optional<ScanEvent> EndLine();
    std::optional<ScanEvent> CloseParenthesis();

    std::string line_;
};

// Text with its leading blanks (spaces only) removed.
std::string_view WithoutLeadingBlanks(std::string_view text);

}  // namespace corvane
