#include "progress_worker.h"

#include <chrono>
#include <condition_variable>
#include <thread>

namespace flashwick {

void WorkControl::SetStage(const std::string& stage, uint64_t total) {
    std::lock_guard lock(mutex_);
    stage_ = stage;
    done_ = 0;
    total_ = total;
}

std::string WorkControl::Stage() const {
    std::lock_guard lock(mutex_);
    return stage_;
}

void RunWithProgress(const flashwick_host* host, WorkControl& control,
                     const std::function<void(WorkControl&)>& work) {
    std::mutex mutex;
    std::condition_variable ended;
    bool finished = false;
    // The window shows before the work starts, so a Cancel at once does no work.
    if (!host->progress(host, control.Stage().c_str(), 0, 0)) control.Cancel();
    std::thread worker([&] {
        work(control);
        std::lock_guard lock(mutex);
        finished = true;
        ended.notify_one();
    });
    std::unique_lock lock(mutex);
    while (!finished) {
        lock.unlock();
        std::string stage = control.Stage();
        if (!host->progress(host, stage.c_str(), control.Done(), control.Total())) control.Cancel();
        lock.lock();
        ended.wait_for(lock, std::chrono::milliseconds(50), [&] { return finished; });
    }
    lock.unlock();
    worker.join();
    host->progress_end(host);
}

}  // namespace flashwick
