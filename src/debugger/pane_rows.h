#pragma once
// What a debug list pane shows: rows of text cells, each row drawn black or,
// when its value changed since the previous stop, red. Parsers build them on
// the reader thread and hand them over whole; the pane draws them on demand.
#include <functional>
#include <string>
#include <vector>

namespace corvane {

struct PaneRow {
    std::vector<std::string> cells;
    bool changed = false;  // drawn red
    bool operator==(const PaneRow&) const = default;
};

struct PaneRows {
    std::vector<PaneRow> rows;
    // The row to scroll into view (the current instruction); -1: none.
    int focus = -1;
    bool operator==(const PaneRows&) const = default;
};

// Hands a pane's new contents to the window (on any thread; the receiver
// takes them over to the main thread).
using PublishPaneRows = std::function<void(PaneRows rows)>;

}  // namespace corvane
