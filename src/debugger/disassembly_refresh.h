#pragma once
// The Disassemble pane: the machine code of the function the target stopped
// in, with the current instruction in red. The frame is asked for with
// "where 1" after every stop; the function is disassembled again only when
// the target stopped in another one.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "debugger/pane_rows.h"
#include "debugger/synchronous_pane.h"

namespace corvane {

inline constexpr std::string_view kInvalidDisassemblyOutput =
    "Error : Invalid output for Disassemble";

// What the frame lines of a "where 1" answer say.
struct StoppedFrame {
    bool valid = true;     // false: a frame line of another shape
    std::string function;  // "" when the answer had no frame line
    std::string address;   // "0x…" when the frame line shows one
    bool operator==(const StoppedFrame&) const = default;
};
StoppedFrame ReadStoppedFrame(const std::vector<std::string>& whereAnswer);

// A function name without its parameter list ("main()" and "main" are one).
std::string_view BareFunctionName(std::string_view name);

// The listing of one function as the pane shows it.
class DisassemblyListing {
  public:
    void Clear();
    // One line of the "disassemble" answer (leading blanks removed).
    void TakeLine(std::string_view line);
    // Draws the rows at address ("0x…", any number of leading zeros) red and
    // makes the last of them the focus; the previous one goes back to black.
    void MarkCurrentInstruction(std::string_view address);

    const std::string& Function() const { return function_; }
    const PaneRows& Rows() const { return rows_; }

  private:
    std::string function_;
    PaneRows rows_;
    std::vector<size_t> marked_;
};

class DisassemblyRefresh : public SynchronousPaneRefresh {
  public:
    struct Outlets {
        PublishPaneRows publish;
        // Tells the user about an answer the pane cannot read.
        std::function<void(std::string_view message)> report;
        // The address of the last source position.
        std::function<std::string()> currentAddress;
    };
    explicit DisassemblyRefresh(Outlets outlets) : outlets_(std::move(outlets)) {}
    // Runs on the reader thread.
    bool Refresh(PaneAsker& asker) override;
    // Forgets the listing of the last run (before the reader starts).
    void Reset() { listing_.Clear(); }

  private:
    Outlets outlets_;
    DisassemblyListing listing_;
};

}  // namespace corvane
