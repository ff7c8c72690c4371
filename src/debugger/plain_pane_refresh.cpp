/*
 * Asks the debugger to print each watch expression in turn and publishes all the answers together
 * as one list of rows.
 */
#include "debugger/plain_pane_refresh.h"

namespace corvane {

void WatchRowsRefresh::SetExpressions(std::vector<std::string> expressions) {
    std::lock_guard lock(mutex_);
    expressions_ = std::move(expressions);
}

bool WatchRowsRefresh::Refresh(PaneAsker& asker) {
    std::vector<std::string> expressions;
    {
        // Copied so that the lock is not held while the debugger answers; SetExpressions need not
        // wait for a running refresh.
        std::lock_guard lock(mutex_);
        expressions = expressions_;
    }
    if (expressions.empty()) return true;
    std::vector<std::string> rows;
    for (const std::string& expression : expressions) {
        auto answer = asker.Ask("print " + expression + "\n");
        // The answers gathered so far are dropped: nothing partial is published.
        if (!answer) return false;
        rows.insert(rows.end(), answer->begin(), answer->end());
    }
    publish_(std::move(rows));
    return true;
}

}  // namespace corvane
