/*
 * Keeps the watch list and fetches its values from the debugger. Refresh works on a copy of the
 * list and merges the answers back by id, so that the list can change while the debugger is being
 * asked. The mutex is held only for short copies and edits, never during a question or the
 * changed_ callback.
 */
#include "debugger/watch_refresh.h"

#include <algorithm>

namespace corvane {

void TakePrintAnswer(WatchEntry& entry, const std::vector<std::string>& lines) {
    static constexpr std::string_view kAssign = " = ";
    for (const std::string& line : lines) {
        const size_t assign = line.find(kAssign);
        if (assign == std::string::npos) {
            entry.value = line;
            continue;
        }
        std::string value = line.substr(assign + kAssign.size());
        // Compared before the old value is overwritten: "5" followed by "$2 = 6" stores "6" and
        // sets the mark.
        entry.changed = value != entry.value;
        entry.value = std::move(value);
    }
}

void WatchRefresh::Add(std::string expression) {
    std::lock_guard lock(mutex_);
    items_.push_back({nextId_++, {std::move(expression), "", false}});
}

void WatchRefresh::Remove(size_t index) {
    std::lock_guard lock(mutex_);
    // An index past the end is ignored, since the list may have shrunk since the caller read it.
    if (index < items_.size()) items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
}

std::vector<WatchEntry> WatchRefresh::Entries() const {
    std::lock_guard lock(mutex_);
    std::vector<WatchEntry> entries;
    for (const Item& item : items_) entries.push_back(item.entry);
    return entries;
}

PaneRows WatchRefresh::Rows() const {
    PaneRows rows;
    // Entries returns a copy, so the strings can be moved out without touching the list.
    for (WatchEntry& entry : Entries())
        rows.rows.push_back({{std::move(entry.expression), std::move(entry.value)}, entry.changed});
    return rows;
}

// The debugger is asked without the lock held, so the pane can change the
// list meanwhile; the answers go to the entries that are still there.
bool WatchRefresh::Refresh(PaneAsker& asker) {
    std::vector<Item> items;
    {
        std::lock_guard lock(mutex_);
        items = items_;
    }
    if (items.empty()) return true;
    for (Item& item : items) {
        item.entry.changed = false;  // marks tell of this refresh only
        auto answer = asker.Ask("print " + item.entry.expression + "\n");
        // Giving up here leaves the list as it was: answers already fetched are in the copy only,
        // and changed_ is not called.
        if (!answer) return false;
        TakePrintAnswer(item.entry, *answer);
    }
    {
        std::lock_guard lock(mutex_);
        // An entry deleted meanwhile is not brought back, and one added meanwhile finds no match
        // and stays as it is.
        for (Item& kept : items_) {
            auto fetched = std::find_if(items.begin(), items.end(),
                                        [&](const Item& item) { return item.id == kept.id; });
            if (fetched != items.end()) kept.entry = fetched->entry;
        }
    }
    // Called after the lock is released, because a callback that reads Rows or Entries would lock
    // the same non-recursive mutex again.
    changed_();
    return true;
}

}  // namespace corvane
