/*
 * Makes an asynchronous exchange look like a plain call: the command goes to the session, a nested
 * event loop keeps the windows alive, and either the answer or a one-shot timer ends the loop. It
 * must be called on the main thread, as it runs a GUI loop.
 */
#include "debugger/ui/debugger_exchange.h"

#include <wx/evtloop.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <memory>

#include "common/show_message.h"
#include "common/ui_bridge.h"
#include "debugger/debugger_session.h"

namespace corvane {

namespace {

// done is kept apart from text because an exchange can end without a text, and that must not be
// taken for a timeout.
struct PendingAnswer {
    bool done = false;
    std::optional<std::string> text;
    wxGUIEventLoop* loop = nullptr;
};

}  // namespace

std::optional<std::string> AskDebugger(DebuggerSession& session, const DebuggerFlags& flags,
                                       UiBridge& bridge, const std::string& command,
                                       std::chrono::milliseconds timeout) {
    if (!flags.active || flags.busy || !session.IsRunning()) return std::nullopt;
    // Shared with the callbacks, which can outlive this call: after a timeout a late answer still
    // has somewhere to go.
    auto answer = std::make_shared<PendingAnswer>();
    // The answer arrives on the reader thread and is handed to this one.
    session.Exchange(command, [answer, &bridge](std::optional<std::string> text) {
        bridge.Post([answer, text = std::move(text)] {
            answer->text = text;
            answer->done = true;
            if (answer->loop) answer->loop->ScheduleExit();
        });
    });
    wxBusyCursor wait;
    wxGUIEventLoop loop;
    answer->loop = &loop;
    wxTimer giveUp;
    giveUp.Bind(wxEVT_TIMER, [&loop](wxTimerEvent&) { loop.ScheduleExit(); });
    giveUp.StartOnce(static_cast<int>(timeout.count()));
    // An answer that is already here found no loop to end, so running one now would last until the
    // timer fires.
    if (!answer->done) loop.Run();
    // loop dies with this call; a late answer sees null here and leaves it alone.
    answer->loop = nullptr;
    if (!answer->done) {
        ShowMessage("The debugger did not answer \"" + command + "\" in time.");
        return std::nullopt;
    }
    return answer->text;
}

}  // namespace corvane
