#pragma once
// The debugger session's state as the enabling rules of the window read it;
// the session sets it from its own threads.
#include <atomic>

namespace corvane {

struct DebuggerFlags {
    // From a successful start until Stop Debugger (also after the debugger
    // ended by itself).
    std::atomic<bool> active{false};
    // A command is on its way: from sending it until the panes have been
    // refreshed after the prompt that answers it (the target may run
    // meanwhile).
    std::atomic<bool> busy{false};
    std::atomic<bool> processorViews{false};
};

}  // namespace corvane
