#pragma once
// The Memory pane's answer (the examine command "x/…xh"): one row per line,
// an address, eight halfwords and their sixteen characters; a row whose
// halfwords differ from the previous answer's at the same address is red.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "debugger/pane_rows.h"
#include "debugger/response_parser.h"

namespace corvane {

inline constexpr size_t kMemoryRowHalfwords = 8;

// The cells of one answer line: address, eight halfwords ("0x0041") and
// the characters; a line the debugger wrote instead of halfwords ("Cannot
// access memory at address …") keeps its text in the first value cell.
// Nothing for a line without ":".
std::optional<PaneRow> ReadMemoryLine(std::string_view line);

// Whether the row holds eight halfwords (so it can be edited).
bool HoldsHalfwords(const PaneRow& row);

class MemoryParser : public ResponseParser {
  public:
    explicit MemoryParser(PublishPaneRows publish) : publish_(std::move(publish)) {}
    // Runs on the reader thread.
    void Take(std::string_view line) override;
    // Forgets the rows of the last run (before the reader starts).
    void Reset() { previous_.clear(); }

  private:
    void MarkChanges();

    PublishPaneRows publish_;
    std::vector<PaneRow> rows_;
    std::vector<PaneRow> previous_;
};

}  // namespace corvane
