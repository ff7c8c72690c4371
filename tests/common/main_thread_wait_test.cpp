// A worker's wait for the main thread ends at shutdown even when the main
// thread never gets to the work.
#include "common/main_thread_wait.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace corvane {
namespace {

TEST(MainThreadWait, AnswersWhatTheMainThreadWorked) {
    AllowMainThreadWaits();
    std::thread main;  // stands in for the main thread's event loop
    const auto post = [&main](std::function<void()> task) { main = std::thread(task); };
    const auto answer = WaitForMainThread<int>(post, [] { return 42; });
    main.join();
    EXPECT_EQ(answer, 42);
}

TEST(MainThreadWait, ShutdownEndsAWaitWhoseWorkNeverRuns) {
    AllowMainThreadWaits();
    std::function<void()> never;  // the event loop is gone: nothing runs it
    auto waiting = std::async(std::launch::async, [&] {
        return WaitForMainThread<int>([&](std::function<void()> task) { never = task; },
                                      [] { return 1; });
    });
    EXPECT_EQ(waiting.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    CancelMainThreadWaits();
    EXPECT_EQ(waiting.get(), std::nullopt);

    // Later waits end at once; work that arrives late does not run.
    bool ran = false;
    EXPECT_EQ(WaitForMainThread<int>([](std::function<void()>) {},
                                     [&] {
                                         ran = true;
                                         return 2;
                                     }),
              std::nullopt);
    ASSERT_TRUE(never);
    never();
    EXPECT_FALSE(ran);
    AllowMainThreadWaits();
}

}  // namespace
}  // namespace corvane
