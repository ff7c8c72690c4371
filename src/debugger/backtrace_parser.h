#pragma once
// The BackTrace pane's answer ("backtrace"): its lines as one text, handed
// over whole when the answer ends.
#include <functional>
#include <string>
#include <string_view>

#include "debugger/response_parser.h"

namespace corvane {

class BacktraceParser : public ResponseParser {
  public:
    using Publish = std::function<void(std::string text)>;
    explicit BacktraceParser(Publish publish) : publish_(std::move(publish)) {}
    // Runs on the reader thread.
    void Take(std::string_view line) override;

  private:
    Publish publish_;
    std::string text_;
};

}  // namespace corvane
