/*
 * Worker threads claim scan indexes in ascending order under one mutex, run the scans outside it
 * and store each result in the slot of its index, so the caller can collect them in another order
 * than they finish. If no thread could be created, or after StopStarting, Take runs an unclaimed
 * scan on the caller's thread.
 */
#include "builder/dependency_scan_pool.h"

#include <algorithm>
#include <system_error>

namespace corvane {

unsigned DefaultScanParallelism() {
    // hardware_concurrency may return 0 when the count is unknown; the pool still needs one
    // worker.
    return std::max(1u, std::thread::hardware_concurrency());
}

DependencyScanPool::DependencyScanPool(std::vector<DependencyScanCommand> commands,
                                       std::string directory, unsigned parallel,
                                       const ScanStop* stop)
    : commands_(std::move(commands)),
      directory_(std::move(directory)),
      stop_(stop),
      results_(commands_.size()),
      started_(commands_.size(), false) {
    if (parallel == 0) parallel = DefaultScanParallelism();
    // With 8 asked for and 3 commands, 3 threads start; with no commands, none.
    const size_t workers = std::min<size_t>(parallel, commands_.size());
    for (size_t i = 0; i < workers; ++i) {
        try {
            workers_.emplace_back(&DependencyScanPool::Work, this);
        } catch (const std::system_error&) {
            break;  // fewer workers; Take runs what nobody started
        }
    }
}

DependencyScanPool::~DependencyScanPool() {
    // Without this the joins could last until the workers had run every remaining scan.
    StopStarting();
    for (auto& worker : workers_) worker.join();
}

void DependencyScanPool::StopStarting() {
    std::lock_guard lock(mutex_);
    stopped_ = true;
}

std::optional<size_t> DependencyScanPool::NextToStart() {
    std::lock_guard lock(mutex_);
    // The stop flag is read under the lock: a Take waiting for a scan that
    // will now never start is woken when this worker ends.
    while (!stopped_ && !IsStopped(stop_) && next_ < commands_.size()) {
        const size_t index = next_++;
        if (!started_[index]) {
            started_[index] = true;
            return index;
        }
    }
    return std::nullopt;
}

void DependencyScanPool::Work() {
    while (const auto index = NextToStart()) {
        DependencyScanResult result =
            RunDependencyScan(commands_[*index], directory_, kScanTimeLimit, stop_);
        {
            std::lock_guard lock(mutex_);
            results_[*index] = std::move(result);
        }
        finished_.notify_all();
    }
    // Setting the stop flag notifies nobody, so this wakes a Take whose scan was never claimed.
    finished_.notify_all();
}

DependencyScanResult DependencyScanPool::Take(size_t index) {
    std::unique_lock lock(mutex_);
    if (!started_[index] && (workers_.empty() || stopped_)) {
        // No worker will get to it: the caller runs it itself.
        started_[index] = true;
        lock.unlock();
        return RunDependencyScan(commands_[index], directory_, kScanTimeLimit, stop_);
    }
    finished_.wait(lock, [&] {
        return results_[index].has_value() || (!started_[index] && IsStopped(stop_));
    });
    if (!results_[index]) return StoppedScan(commands_[index].source);
    DependencyScanResult result = std::move(*results_[index]);
    // The slot is empty but still marked as started, so a second Take of this index would wait
    // forever.
    results_[index].reset();
    return result;
}

}  // namespace corvane
