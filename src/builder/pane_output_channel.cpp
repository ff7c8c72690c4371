/*
 * Carries output from worker threads to the thread that owns the pane, in the order it was queued.
 * Each request becomes a Step in queue_, and one posted Deliver hands over all that has gathered
 * by then.
 */
#include "builder/pane_output_channel.h"

namespace corvane {

std::shared_ptr<PaneOutputChannel> PaneOutputChannel::Create(UiBridge& bridge,
                                                             std::weak_ptr<OutputPaneTarget> pane) {
    return std::shared_ptr<PaneOutputChannel>(new PaneOutputChannel(bridge, std::move(pane)));
}

PaneOutputChannel::PaneOutputChannel(UiBridge& bridge, std::weak_ptr<OutputPaneTarget> pane)
    : bridge_(bridge), pane_(std::move(pane)) {}

void PaneOutputChannel::Write(RichTextWriter& writer) {
    if (writer.HasPendingText()) Queue(Step{writer.TakePending(), {}});
}

void PaneOutputChannel::Clear() {
    Then([](OutputPaneTarget& pane) { pane.ClearText(); });
}

void PaneOutputChannel::SetBusy(bool busy) {
    Then([busy](OutputPaneTarget& pane) { pane.SetBusy(busy); });
}

void PaneOutputChannel::Then(std::function<void(OutputPaneTarget&)> task) {
    Queue(Step{{}, std::move(task)});
}

void PaneOutputChannel::Queue(Step step) {
    {
        std::lock_guard lock(queueMutex_);
        // Only neighbouring text is merged; a task keeps its place. Write, Write, Clear, Write
        // leaves three steps.
        if (!step.task && !queue_.empty() && !queue_.back().task) {
            AppendRuns(queue_.back().runs, std::move(step.runs));
        } else {
            queue_.push_back(std::move(step));
        }
        if (deliveryPosted_) return;
        deliveryPosted_ = true;
    }
    // Posted after queueMutex_ is released, as Deliver takes it too. The captured self keeps the
    // channel alive until then.
    bridge_.Post([self = shared_from_this()] { self->Deliver(); });
}

void PaneOutputChannel::Deliver() {
    // Held throughout, so a later batch cannot overtake this one.
    std::lock_guard delivery(deliveryMutex_);
    std::vector<Step> steps;
    {
        std::lock_guard lock(queueMutex_);
        steps.swap(queue_);
        // Cleared together with the swap, so a step queued afterwards posts its own delivery and
        // is not left behind.
        deliveryPosted_ = false;
    }
    const std::shared_ptr<OutputPaneTarget> pane = pane_.lock();
    if (!pane) return;
    for (const Step& step : steps) {
        if (step.task) {
            step.task(*pane);
        } else {
            pane->AppendRuns(step.runs);
        }
    }
}

}  // namespace corvane
