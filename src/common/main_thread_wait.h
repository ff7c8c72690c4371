#pragma once
// A worker's wait for work done on the main thread (a message handler, a
// message box). Every such wait ends when the program shuts down, so that no
// worker hangs on a window that is gone: the work then does not run, or its
// result is dropped, and the wait answers nothing.
#include <functional>
#include <memory>
#include <optional>

namespace corvane {

// Hands a task to the main thread's event loop.
using MainThreadPost = std::function<void(std::function<void()>)>;

// Ends every wait under way and makes later ones end at once, until
// AllowMainThreadWaits. Called on the main thread when the main window goes.
void CancelMainThreadWaits();
// Called on the main thread when a main window comes.
void AllowMainThreadWaits();

namespace detail {
// Runs work through post and waits for it; false when cancelled instead.
bool AwaitMainThread(const MainThreadPost& post, std::function<void()> work);
}  // namespace detail

template <class T>
std::optional<T> WaitForMainThread(const MainThreadPost& post, std::function<T()> work) {
    auto result = std::make_shared<std::optional<T>>();
    if (!detail::AwaitMainThread(post, [result, work = std::move(work)] { *result = work(); }))
        return std::nullopt;
    return *result;
}

}  // namespace corvane
