#pragma once
// What a debug pane's parser hears of the answer to its command: every line
// of it, framed by two sentinel lines that no debugger output can produce —
// a begin notice right after the command went out (for the panes that ask
// for one) and an end notice when the prompt arrives.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

inline constexpr std::string_view kBeginSentinel =
    "\x1a"
    "start";
inline constexpr std::string_view kEndSentinel =
    "\x1a"
    "end";

class ResponseParser {
  public:
    virtual ~ResponseParser() = default;
    // Runs on the debugger's reader thread.
    virtual void Take(std::string_view line) = 0;
};

// The plain parser: the answer's lines as rows, handed over as a whole at
// the end notice (a TAB that starts a line becomes four blanks).
class TextRowsParser : public ResponseParser {
  public:
    using Publish = std::function<void(std::vector<std::string> rows)>;
    explicit TextRowsParser(Publish publish) : publish_(std::move(publish)) {}
    void Take(std::string_view line) override;

  private:
    Publish publish_;
    std::vector<std::string> rows_;
};

}  // namespace corvane
