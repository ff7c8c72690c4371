#pragma once
// The kit's debugger driven over a pipe with nothing of the IDE around it:
// the measure the debugger benchmarks compare the IDE's session with.
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "debugger/breakpoint_list.h"
#include "debugger/startup_script.h"
#include "shell/process_runner.h"

namespace bench {

using Clock = std::chrono::steady_clock;

inline const std::string kPrompt = "(kestrel-gdb)";
inline const char* const kTarget = "output/kestrel-blinky.elf";

inline double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

inline double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The example's start-up script: its breakpoint in main, its board.
inline bool WriteExampleScript(const std::string& folder) {
    corvane::BreakpointList breakpoints;
    breakpoints.Add("main.c", "121", corvane::BreakpointKind::Software);
    const std::string script = corvane::StartupScript(
        kPrompt, breakpoints,
        std::string("target remote | tessel-board kestrel ") + kTarget + "\r\nload");
    return corvane::WriteStartupScript(folder, script);
}

// Reads until the prompt; false when the debugger ended.
inline bool ReadToPrompt(corvane::CProcessRunner& gdb) {
    const std::string prompt = "\x19" + kPrompt;
    std::string tail;
    char byte = '\0';
    while (true) {
        if (gdb.ReadByte(byte)) {
            tail.push_back(byte);
            if (tail.size() > prompt.size()) tail.erase(0, tail.size() - prompt.size());
            if (tail == prompt) return true;
            continue;
        }
        if (!gdb.IsRunning()) return false;
        gdb.WaitForOutput(1000);
    }
}

// Per step: the step command, then every pane command, each answered to
// its prompt. Stops at the breakpoint in main first.
inline std::vector<double> GdbAlone(const std::string& folder, int steps, const std::string& step,
                                    const std::vector<std::string>& paneCommands) {
    corvane::CProcessRunner gdb;
    std::vector<double> times;
    if (!gdb.Start(corvane::DebuggerCommandLine("kestrel", kTarget), folder) || !ReadToPrompt(gdb))
        return times;
    gdb.Write("continue\n");
    ReadToPrompt(gdb);
    for (int i = 0; i < steps; ++i) {
        const auto start = Clock::now();
        gdb.Write(step);
        bool ok = ReadToPrompt(gdb);
        for (const auto& command : paneCommands) {
            gdb.Write(command);
            ok = ok && ReadToPrompt(gdb);
        }
        if (!ok) break;
        times.push_back(MillisecondsSince(start));
    }
    gdb.Stop(corvane::kStoppedExitStatus);
    return times;
}

}  // namespace bench
