#pragma once
// An output pane as the logic writes to it: the window of the GUI, or the
// terminal of a headless build. Called on the thread that owns the pane
// only; workers reach it through a PaneOutputChannel.
#include <string>

#include "builder/build_outcome.h"
#include "builder/rich_text_writer.h"

namespace corvane {

class OutputPaneTarget {
  public:
    virtual ~OutputPaneTarget() = default;
    // Puts the caret at the end, inserts the runs there and scrolls so the
    // end stays in view.
    virtual void AppendRuns(const StyledRuns& runs) = 0;
    virtual void ClearText() = 0;
    // The pane's whole text without its looks.
    virtual std::string PlainText() const = 0;
    // While busy, left-button presses in the pane are ignored.
    virtual void SetBusy(bool busy) = 0;
    // A build that wrote into the pane ended (after its last line).
    virtual void BuildEnded(const BuildOutcome&) {}
};

}  // namespace corvane
