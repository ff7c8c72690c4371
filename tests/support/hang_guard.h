#pragma once
// Ends the test program when a step hangs or makes the process grow without
// bound: the run then fails with a message naming the step, instead of
// blocking forever or exhausting the machine's memory.
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

namespace corvane::test {

class HangGuard {
  public:
    explicit HangGuard(std::string step, std::chrono::seconds limit = std::chrono::seconds(60),
                       long growthLimitBytes = 512L << 20)
        : step_(std::move(step)),
          watcher_([this, limit, growthLimitBytes] { Watch(limit, growthLimitBytes); }) {}
    ~HangGuard() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        watcher_.join();
    }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;

  private:
    static long ResidentBytes() {
        long pages = 0, resident = 0;
        std::ifstream("/proc/self/statm") >> pages >> resident;
        return resident * ::sysconf(_SC_PAGESIZE);
    }
    [[noreturn]] void Fail(const char* why) {
        std::fprintf(stderr, "\n%s: %s\n", step_.c_str(), why);
        std::fflush(stderr);
        std::_Exit(2);
    }
    void Watch(std::chrono::seconds limit, long growthLimitBytes) {
        const long start = ResidentBytes();
        const auto deadline = std::chrono::steady_clock::now() + limit;
        std::unique_lock lock(mutex_);
        while (!wake_.wait_for(lock, std::chrono::milliseconds(20), [this] { return done_; })) {
            if (std::chrono::steady_clock::now() > deadline) Fail("did not end in time");
            if (ResidentBytes() - start > growthLimitBytes) Fail("kept growing");
        }
    }

    std::string step_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::thread watcher_;
};

}  // namespace corvane::test
