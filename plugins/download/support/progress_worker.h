#pragma once
// Work on a thread of its own while the host's thread keeps the progress
// window painting and passes the user's Cancel on.
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "download_api.h"

namespace flashwick {

// The outcome of work that stopped because the user pressed Cancel (work
// that was done when Cancel came reports its real outcome).
inline constexpr const char* kCancelled = "cancelled";

// What the work and the progress window share.
class WorkControl {
  public:
    bool Cancelled() const { return cancelled_; }
    void Cancel() { cancelled_ = true; }
    void SetStage(const std::string& stage, uint64_t total);
    void Advance(uint64_t bytes) { done_ += bytes; }
    std::string Stage() const;
    uint64_t Done() const { return done_; }
    uint64_t Total() const { return total_; }

  private:
    std::atomic<bool> cancelled_{false};
    std::atomic<uint64_t> done_{0};
    std::atomic<uint64_t> total_{0};
    mutable std::mutex mutex_;
    std::string stage_;
};

// Shows the progress window, runs work on a new thread and returns when it
// has ended; meanwhile shows the stage and counts with host->progress() at
// least every 50 ms and cancels control when the user pressed Cancel. The progress window is
// closed at the end.
void RunWithProgress(const flashwick_host* host, WorkControl& control,
                     const std::function<void(WorkControl&)>& work);

}  // namespace flashwick
