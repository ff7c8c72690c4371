#pragma once
// The refresh of the disassembly pane as plain rows: the debugger's answers
// as it printed them.
#include <functional>
#include <string>
#include <vector>

#include "debugger/synchronous_pane.h"

namespace corvane {

using PublishRows = std::function<void(std::vector<std::string> rows)>;

// The frame the target stopped in ("where 1"), then its disassembly.
class DisassemblyRowsRefresh : public SynchronousPaneRefresh {
  public:
    explicit DisassemblyRowsRefresh(PublishRows publish) : publish_(std::move(publish)) {}
    bool Refresh(PaneAsker& asker) override;

  private:
    PublishRows publish_;
};

}  // namespace corvane
