#pragma once
// Waiting for something another thread or process brings about. Every wait
// has a deadline long enough for a busy shared machine, so only a fault
// makes it pass; the test then fails naming what never happened, instead of
// hanging or going on as if it had.
#include <fcntl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

namespace corvane::test {

inline constexpr std::chrono::seconds kEventDeadline{30};

// Checks done() until it holds, running between() after each miss. Use as
// EXPECT_TRUE(...) or ASSERT_TRUE(...): a miss carries its own message.
[[nodiscard]] inline testing::AssertionResult WaitUntilWith(
    const std::function<bool()>& done, const std::string& what,
    const std::function<void()>& between, std::chrono::milliseconds deadline = kEventDeadline) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return testing::AssertionFailure()
                   << "waited " << deadline.count() << " ms in vain for " << what;
        between();
    }
    return testing::AssertionSuccess();
}

// For a state with no notification to wait on (a process gone from /proc,
// an atomic set by another thread): checks it soon at first, then every 50
// ms, so a costly check (one that starts a program) does not crowd the
// machine.
[[nodiscard]] inline testing::AssertionResult WaitUntil(
    const std::function<bool()>& done, const std::string& what,
    std::chrono::milliseconds deadline = kEventDeadline) {
    std::chrono::milliseconds pause(1);
    return WaitUntilWith(
        done, what,
        [&pause] {
            std::this_thread::sleep_for(pause);
            pause = std::min(pause * 2, std::chrono::milliseconds(50));
        },
        deadline);
}

// The writing end of the named pipe, opened once some process has it open
// for reading (a compiler reading it as a header, a child held at a gate),
// or -1 (and a failure) when none does in time. Nothing is written: the
// reader waits until the end is closed.
inline int OpenPipeOnceRead(const std::filesystem::path& pipe,
                            std::chrono::milliseconds deadline = kEventDeadline) {
    int fd = -1;
    // Opening the writing end without blocking fails until there is a reader.
    EXPECT_TRUE(WaitUntil(
        [&] { return (fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) >= 0; },
        "a process reading " + pipe.string(), deadline));
    return fd;
}

}  // namespace corvane::test
