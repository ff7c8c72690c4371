#pragma once
// Panes whose refresh takes more than one command (watch expressions,
// disassembly) ask the debugger themselves, one command after the other,
// on the reader thread.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

class PaneAsker {
  public:
    virtual ~PaneAsker() = default;
    // Sends the command (ending in "\n") and returns the lines of its
    // answer; nothing when the debugger ended first.
    virtual std::optional<std::vector<std::string>> Ask(std::string_view command) = 0;
};

class SynchronousPaneRefresh {
  public:
    virtual ~SynchronousPaneRefresh() = default;
    // False when the debugger ended during the refresh.
    virtual bool Refresh(PaneAsker& asker) = 0;
};

}  // namespace corvane
