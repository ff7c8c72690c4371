#pragma once
// What the windows of the downloader offer a loaded mode while it works.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corvane {

class ModeHostUi {
  public:
    virtual ~ModeHostUi() = default;
    // Appends one line to the Output pane.
    virtual void Output(const std::string& line) = 0;
    // A message box, waiting for OK.
    virtual void Message(const std::string& text) = 0;
    // Shows or updates the progress window and lets the windows paint and
    // take input; false once the user pressed Cancel.
    virtual bool Progress(const std::string& text, uint64_t done, uint64_t total) = 0;
    virtual void ProgressEnd() = 0;
    // One dialog with a labelled field per label; nothing when cancelled.
    virtual std::optional<std::vector<std::string>> AskTexts(
        const std::string& title, const std::vector<std::string>& labels,
        const std::vector<std::string>& initial) = 0;
};

}  // namespace corvane
