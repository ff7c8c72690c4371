#pragma once
// The Register pane's answer ("info register"): one row per register, kept
// between stops so that a register whose value changed is drawn red.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "debugger/pane_rows.h"
#include "debugger/response_parser.h"

namespace corvane {

struct RegisterEntry {
    std::string name;     // at most 11 characters
    std::string hex;      // at most 19 characters
    std::string natural;  // at most 19 characters
    bool changed = false;
    bool operator==(const RegisterEntry&) const = default;
};

// The three fields of one answer line (name, hex value, natural value), or
// nothing for a line that is not a register (a message with "no ").
std::optional<RegisterEntry> CutRegisterLine(std::string_view line);

// The "Dec Value" cell: the hex value in decimal. The debugger prints its
// natural column in hex too while its radix is 16, so that column is shown
// only when the hex value is not a plain number.
std::string DecimalValue(const RegisterEntry& entry);

class RegisterParser : public ResponseParser {
  public:
    explicit RegisterParser(PublishPaneRows publish) : publish_(std::move(publish)) {}
    // Runs on the reader thread.
    void Take(std::string_view line) override;
    // Forgets the registers of the last run (before the reader starts).
    void Reset() { cache_.clear(); }

  private:
    void Merge(RegisterEntry entry);

    PublishPaneRows publish_;
    std::vector<RegisterEntry> cache_;
};

}  // namespace corvane
