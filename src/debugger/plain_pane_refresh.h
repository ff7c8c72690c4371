#pragma once
// The refresh of the watch-expression pane as plain rows:
// the debugger's answers as it printed them.
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "debugger/synchronous_pane.h"

namespace corvane {

using PublishRows = std::function<void(std::vector<std::string> rows)>;

// One "print" per watch expression; nothing at all without expressions.
class WatchRowsRefresh : public SynchronousPaneRefresh {
  public:
    explicit WatchRowsRefresh(PublishRows publish) : publish_(std::move(publish)) {}
    // From the main thread, at any time.
    void SetExpressions(std::vector<std::string> expressions);
    bool Refresh(PaneAsker& asker) override;

  private:
    PublishRows publish_;
    std::mutex mutex_;
    std::vector<std::string> expressions_;  // under mutex_
};

}  // namespace corvane
