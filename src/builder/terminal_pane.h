#pragma once
// The Build pane of a headless build: the pane's text goes to a stream
// (standard output), with its colours and bold as terminal escapes when the
// stream is a terminal.
#include <cstdio>
#include <string>

#include "builder/output_pane_target.h"

namespace corvane {

class TerminalPane : public OutputPaneTarget {
  public:
    TerminalPane(std::FILE* stream, bool colour) : stream_(stream), colour_(colour) {}

    void AppendRuns(const StyledRuns& runs) override;
    void ClearText() override { text_.clear(); }
    // What was written since the last clear.
    std::string PlainText() const override { return text_; }
    void SetBusy(bool) override {}

  private:
    std::FILE* stream_;
    bool colour_;
    std::string text_;
};

// The escape sequence that shows text in this style ("" for the plain look).
std::string TerminalStyle(const TextStyle& style);

}  // namespace corvane
