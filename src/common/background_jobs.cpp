#include "common/background_jobs.h"

#include <utility>

namespace corvane {

void ImmediateJobs::Submit(std::function<void()> work, std::function<void()> done) {
    if (work) work();
    if (done) done();
}

WorkerJobs::WorkerJobs(UiBridge& bridge) : bridge_(bridge), thread_([this] { Serve(); }) {}

WorkerJobs::~WorkerJobs() {
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
        *unfinished_ -= static_cast<int>(queue_.size());
        queue_.clear();
    }
    *alive_ = false;
    wake_.notify_all();
    thread_.join();
}

void WorkerJobs::Submit(std::function<void()> work, std::function<void()> done) {
    {
        std::lock_guard lock(mutex_);
        if (closing_) return;
        ++*unfinished_;
        queue_.push_back({std::move(work), std::move(done)});
    }
    wake_.notify_one();
}

void WorkerJobs::Serve() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return closing_ || !queue_.empty(); });
            if (closing_) return;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        if (job.work) job.work();
        bridge_.Post([done = std::move(job.done), alive = alive_, unfinished = unfinished_] {
            // Counted down first: a completion may submit the next job.
            --*unfinished;
            if (*alive && done) done();
        });
    }
}

}  // namespace corvane
