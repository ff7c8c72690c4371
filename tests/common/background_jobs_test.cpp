// Background jobs: work off the calling thread in order, completions through
// the bridge, and nothing delivered once the jobs object is gone.
#include "common/background_jobs.h"

#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/queued_bridge.h"
#include "support/wait_until.h"

namespace corvane {
namespace {

using test::QueuedBridge;

TEST(WorkerJobs, WorkRunsElsewhereInOrderAndCompletesOnTheMainThread) {
    QueuedBridge bridge;
    WorkerJobs jobs(bridge);
    std::vector<std::string> events;  // written by the worker, read after the waits
    std::mutex mutex;
    const auto record = [&](std::string what) {
        std::lock_guard lock(mutex);
        events.push_back(std::move(what));
    };
    std::thread::id workThread;
    std::promise<void> release;
    auto released = release.get_future().share();
    jobs.Submit(
        [&, released] {
            workThread = std::this_thread::get_id();
            released.wait();
            record("work 1");
        },
        [&] { record("done 1"); });
    jobs.Submit([&] { record("work 2"); }, [&] { record("done 2"); });
    EXPECT_TRUE(jobs.Busy());
    release.set_value();
    ASSERT_TRUE(test::WaitUntil([&] { return bridge.Queued() == 2; }, "both completions"));
    EXPECT_TRUE(jobs.Busy()) << "busy until the completions have run";
    bridge.RunAll();
    EXPECT_FALSE(jobs.Busy());
    EXPECT_NE(workThread, std::this_thread::get_id());
    EXPECT_EQ(events, (std::vector<std::string>{"work 1", "work 2", "done 1", "done 2"}));
}

TEST(WorkerJobs, NothingCompletesOnceTheJobsAreGone) {
    QueuedBridge bridge;
    int completions = 0;
    std::promise<void> started;
    std::promise<void> release;
    std::thread releaser;
    {
        WorkerJobs jobs(bridge);
        jobs.Submit(
            [&] {
                started.set_value();
                release.get_future().wait();
            },
            [&] { ++completions; });
        jobs.Submit([] {}, [&] { ++completions; });
        started.get_future().wait();
        releaser = std::thread([&release] { release.set_value(); });
    }  // waits for the running job and drops what was not begun
    releaser.join();
    ASSERT_GT(bridge.Queued(), 0u) << "the first job's completion was on its way";
    bridge.RunAll();
    EXPECT_EQ(completions, 0);
}

TEST(ImmediateJobs, RunWorkAndCompletionAtOnce) {
    ImmediateJobs jobs;
    std::vector<int> order;
    jobs.Submit([&] { order.push_back(1); }, [&] { order.push_back(2); });
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_FALSE(jobs.Busy());
}

}  // namespace
}  // namespace corvane
