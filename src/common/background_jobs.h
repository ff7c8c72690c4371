#pragma once
// Work that must not hold up the window. WorkerJobs runs each job's work on
// one thread of its own, in the order the jobs were submitted, and then its
// completion on the main thread through the bridge; ImmediateJobs runs both
// at once on the calling thread (headless runs, where nothing paints).
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "common/ui_bridge.h"

namespace corvane {

class BackgroundJobs {
  public:
    virtual ~BackgroundJobs() = default;
    // work runs off the main thread and must touch nothing the main thread
    // uses meanwhile (give it copies); done runs on the main thread after it.
    virtual void Submit(std::function<void()> work, std::function<void()> done) = 0;
    // From Submit until the job's completion has run.
    virtual bool Busy() const = 0;
};

class ImmediateJobs : public BackgroundJobs {
  public:
    void Submit(std::function<void()> work, std::function<void()> done) override;
    bool Busy() const override { return false; }
};

class WorkerJobs : public BackgroundJobs {
  public:
    explicit WorkerJobs(UiBridge& bridge);
    // Drops the jobs not yet begun and waits for the running one; no
    // completion runs after this.
    ~WorkerJobs() override;
    WorkerJobs(const WorkerJobs&) = delete;
    WorkerJobs& operator=(const WorkerJobs&) = delete;

    void Submit(std::function<void()> work, std::function<void()> done) override;
    bool Busy() const override { return unfinished_->load() > 0; }

  private:
    struct Job {
        std::function<void()> work;
        std::function<void()> done;
    };
    void Serve();

    UiBridge& bridge_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    bool closing_ = false;
    // Shared with the completions on their way to the main thread: the
    // count of jobs not yet completed, and whether this object still lives.
    std::shared_ptr<std::atomic<int>> unfinished_ = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
    std::thread thread_;
};

}  // namespace corvane
