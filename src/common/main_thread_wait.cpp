#include "common/main_thread_wait.h"

#include <condition_variable>
#include <mutex>

namespace corvane {

namespace {

std::mutex g_mutex;
std::condition_variable g_changed;
bool g_cancelled = false;

}  // namespace

void CancelMainThreadWaits() {
    {
        std::lock_guard lock(g_mutex);
        g_cancelled = true;
    }
    g_changed.notify_all();
}

void AllowMainThreadWaits() {
    std::lock_guard lock(g_mutex);
    g_cancelled = false;
}

namespace detail {

bool AwaitMainThread(const MainThreadPost& post, std::function<void()> work) {
    auto done = std::make_shared<bool>(false);
    {
        std::lock_guard lock(g_mutex);
        if (g_cancelled) return false;
    }
    post([done, work = std::move(work)] {
        {
            std::lock_guard lock(g_mutex);
            if (g_cancelled) return;
        }
        work();
        {
            std::lock_guard lock(g_mutex);
            *done = true;
        }
        g_changed.notify_all();
    });
    std::unique_lock lock(g_mutex);
    g_changed.wait(lock, [&] { return *done || g_cancelled; });
    return *done;
}

}  // namespace detail

}  // namespace corvane
