#pragma once
// A question to the debugger that a dialog waits for: the dialog's own
// window goes on answering (painting, the Cancel of the indicator) while
// the debugger's reader fetches the answer, and the wait ends with a
// message when no answer comes in time.
#include <chrono>
#include <optional>
#include <string>

namespace corvane {

class DebuggerSession;
struct DebuggerFlags;
class UiBridge;

inline constexpr std::chrono::milliseconds kExchangeTimeout{10000};

// The answer's text without the prompt; nothing when the target is not
// stopped at the prompt (the debugger could not answer now), when the
// debugger ended, or after the timeout (the user is told).
std::optional<std::string> AskDebugger(DebuggerSession& session, const DebuggerFlags& flags,
                                       UiBridge& bridge, const std::string& command,
                                       std::chrono::milliseconds timeout = kExchangeTimeout);

}  // namespace corvane
