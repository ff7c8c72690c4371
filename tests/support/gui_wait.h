#pragma once
// Waiting on the GUI thread: the toolkit's events (the display's input,
// painting and focus, wx events queued by CallAfter, idle time) are handled
// while the wait lasts, since what is awaited usually arrives through them.
#include <wx/app.h>
#include <wx/utils.h>

#include "support/wait_until.h"

namespace corvane::test {

inline void HandleQueuedEvents() {
    wxYield();
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
}

// Handles the events queued now and those their handling queues in turn,
// until none is left: what a running program would do before the user's
// next input.
inline void HandleAllQueuedEvents() {
    EXPECT_TRUE(WaitUntilWith([] { return !wxTheApp->Pending() && !wxTheApp->HasPendingEvents(); },
                              "the queued events to run out", HandleQueuedEvents));
}

[[nodiscard]] inline testing::AssertionResult PumpUntil(
    const std::function<bool()>& done, const std::string& what,
    std::chrono::milliseconds deadline = kEventDeadline) {
    return WaitUntilWith(
        done, what,
        [] {
            HandleQueuedEvents();
            // Nothing queued: what comes next comes from the display or a
            // worker, so give them a moment.
            if (!wxTheApp->HasPendingEvents()) wxMilliSleep(2);
        },
        deadline);
}

}  // namespace corvane::test
