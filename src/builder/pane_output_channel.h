#pragma once
// The way from any thread to an output pane: text and other pane operations
// are queued in order, and at most one task at a time waits on the GUI
// thread to carry out everything queued so far. A fast writer therefore
// costs the GUI one call per batch, never one per line, and the batches grow
// by themselves when the GUI falls behind.
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "builder/output_pane_target.h"
#include "builder/rich_text_writer.h"
#include "common/ui_bridge.h"

namespace corvane {

class PaneOutputChannel : public std::enable_shared_from_this<PaneOutputChannel> {
  public:
    // The bridge must outlive every task the channel posts; the pane may go
    // away at any time (what is queued for it then is dropped).
    static std::shared_ptr<PaneOutputChannel> Create(UiBridge& bridge,
                                                     std::weak_ptr<OutputPaneTarget> pane);

    // Queues the writer's pending text (the writer is emptied).
    void Write(RichTextWriter& writer);
    void Clear();
    void SetBusy(bool busy);
    // Runs a task on the pane after everything queued before it.
    void Then(std::function<void(OutputPaneTarget&)> task);

  private:
    PaneOutputChannel(UiBridge& bridge, std::weak_ptr<OutputPaneTarget> pane);

    // One queued step: runs to append, or a task.
    struct Step {
        StyledRuns runs;
        std::function<void(OutputPaneTarget&)> task;
    };

    void Queue(Step step);
    void Deliver();

    UiBridge& bridge_;
    std::weak_ptr<OutputPaneTarget> pane_;
    std::mutex queueMutex_;
    std::vector<Step> queue_;
    bool deliveryPosted_ = false;
    // Keeps deliveries in order when a bridge runs them on the calling
    // thread (headless runs, where several threads may write).
    std::mutex deliveryMutex_;
};

}  // namespace corvane
