#pragma once
// The watch expressions and their values. The list is kept here, where the
// Expressions pane adds and deletes entries on the main thread while the
// debugger's reader fetches the values with one "print" per expression. The
// values stay when the debugger stops and starts again.
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "debugger/pane_rows.h"
#include "debugger/synchronous_pane.h"

namespace corvane {

struct WatchEntry {
    std::string expression;
    std::string value;
    bool changed = false;
};

// What the lines of a "print" answer make of an entry's value: a line
// "$1 = VALUE" gives the value (changed when it differs), any other line
// (an error message) is the value as a whole and keeps the changed mark.
// The last line decides.
void TakePrintAnswer(WatchEntry& entry, const std::vector<std::string>& lines);

class WatchRefresh : public SynchronousPaneRefresh {
  public:
    // changed: called on the reader thread after the values were fetched.
    explicit WatchRefresh(std::function<void()> changed) : changed_(std::move(changed)) {}

    // From any thread.
    void Add(std::string expression);
    void Remove(size_t index);
    std::vector<WatchEntry> Entries() const;
    PaneRows Rows() const;

    // On the reader thread: nothing is sent without expressions.
    bool Refresh(PaneAsker& asker) override;

  private:
    struct Item {
        int id;  // survives additions and deletions during a refresh
        WatchEntry entry;
    };

    std::function<void()> changed_;
    mutable std::mutex mutex_;  // guards the members below
    std::vector<Item> items_;
    int nextId_ = 0;
};

}  // namespace corvane
