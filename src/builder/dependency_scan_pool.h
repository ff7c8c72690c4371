#pragma once
// Runs the dependency scans of a whole project side by side, as many at a
// time as asked, while the caller takes the results in its own order.
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "builder/dependency_scan.h"

namespace corvane {

class DependencyScanPool {
  public:
    // Starts scanning at once, each scan in directory; parallel 0 means one
    // scan per processor. Once stop (when given) is set, running scans are
    // ended and no further one starts: their results say they were stopped.
    DependencyScanPool(std::vector<DependencyScanCommand> commands, std::string directory,
                       unsigned parallel = 0, const ScanStop* stop = nullptr);
    // Starts no further scan and waits for those still running.
    ~DependencyScanPool();
    DependencyScanPool(const DependencyScanPool&) = delete;
    DependencyScanPool& operator=(const DependencyScanPool&) = delete;

    // The result of the scan at index, waiting for it when needed. Each
    // index is taken once.
    DependencyScanResult Take(size_t index);

    // Scans not yet started never will be (those running finish).
    void StopStarting();

  private:
    void Work();
    std::optional<size_t> NextToStart();

    std::vector<DependencyScanCommand> commands_;
    std::string directory_;
    const ScanStop* stop_;
    std::mutex mutex_;
    std::condition_variable finished_;
    std::vector<std::optional<DependencyScanResult>> results_;
    std::vector<bool> started_;
    size_t next_ = 0;
    bool stopped_ = false;
    std::vector<std::thread> workers_;
};

// The number of scans run side by side by default: one per processor.
unsigned DefaultScanParallelism();

}  // namespace corvane
