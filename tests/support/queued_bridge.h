#pragma once
// A main-thread stand-in for logic tests: posted tasks wait until the test
// runs them.
#include <deque>
#include <functional>
#include <mutex>

#include "common/ui_bridge.h"

namespace corvane::test {

class QueuedBridge : public UiBridge {
  public:
    intptr_t SendAndWait(const std::string&, intptr_t, intptr_t) override { return 0; }
    void Post(std::function<void()> task) override {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    size_t Queued() {
        std::lock_guard lock(mutex_);
        return tasks_.size();
    }
    // Runs the queued tasks and those they queue in turn; returns how many.
    int RunAll() {
        int ran = 0;
        for (;;) {
            std::function<void()> task;
            {
                std::lock_guard lock(mutex_);
                if (tasks_.empty()) return ran;
                task = std::move(tasks_.front());
                tasks_.pop_front();
            }
            task();
            ++ran;
        }
    }

  private:
    std::mutex mutex_;
    std::deque<std::function<void()>> tasks_;
};

}  // namespace corvane::test
