// Time of one step in a debug session with the Local Variable, Register,
// BackTrace and Breakpoint Info panes open: from sending "stepi" to the end
// of the refresh of the last open pane (the reader's idle report), against
// the kit's debugger alone answering the same five commands over a pipe.
// Goal: at most 3 times gdb alone (median of the steps).
// Run: bench/debugger_step.sh (builds the example first)
//      build/bench/debugger_step_bench PROJECT_FOLDER [STEPS]
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "debugger/debugger_session.h"
#include "debugger/startup_script.h"
#include "gdb_alone.h"

namespace {

using namespace corvane;
using namespace bench;

const std::vector<std::string> kPaneCommands = {"info locals\n", "info register\n", "backtrace\n",
                                                "info breakpoint\n"};

class IdleCounter : public DebuggerEvents {
  public:
    void ConsoleText(std::string) override {}
    void Question(std::string) override {}
    void BreakpointLine(std::string) override {}
    void SourcePosition(std::string) override {}
    void BadSourcePosition() override {}
    void Idle() override { Count(); }
    void Ended() override { Count(); }

    int Idles() {
        std::lock_guard lock(mutex_);
        return idles_;
    }
    bool WaitBeyond(int count) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(30), [&] { return idles_ > count; });
    }

  private:
    void Count() {
        std::lock_guard lock(mutex_);
        ++idles_;
        changed_.notify_all();
    }
    std::mutex mutex_;
    std::condition_variable changed_;
    int idles_ = 0;
};

std::vector<double> ThroughTheSession(const std::string& folder, int steps) {
    DebuggerFlags flags;
    IdleCounter events;
    DebuggerSession session(flags, events);
    size_t rows = 0;  // what the panes would show
    for (DebugPane pane :
         {DebugPane::Locals, DebugPane::Registers, DebugPane::BackTrace, DebugPane::Breakpoints}) {
        session.SetParser(pane, std::make_shared<TextRowsParser>(
                                    [&rows](std::vector<std::string> r) { rows += r.size(); }));
        session.SetPaneOpen(pane, true);
    }
    std::vector<double> times;
    if (!session.Start({DebuggerCommandLine("kestrel", kTarget), folder, kPrompt}) ||
        !events.WaitBeyond(0))
        return times;
    int idle = events.Idles();
    session.SendCommand("continue\n");
    events.WaitBeyond(idle);
    for (int i = 0; i < steps; ++i) {
        idle = events.Idles();
        const auto start = Clock::now();
        session.SendCommand("stepi\n");
        if (!events.WaitBeyond(idle)) break;
        times.push_back(MillisecondsSince(start));
    }
    session.Stop();
    if (rows == 0) times.clear();  // the panes heard nothing: not a real measurement
    return times;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROJECT_FOLDER [STEPS]\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const int steps = argc > 2 ? std::atoi(argv[2]) : 100;
    if (!WriteExampleScript(folder)) {
        std::fprintf(stderr, "cannot write %s/gdbinit\n", folder.c_str());
        return 1;
    }
    const auto alone = GdbAlone(folder, steps, "stepi\n", kPaneCommands);
    const auto session = ThroughTheSession(folder, steps);
    if (alone.size() != static_cast<size_t>(steps) ||
        session.size() != static_cast<size_t>(steps)) {
        std::fprintf(stderr, "a run ended early (%zu and %zu of %d steps)\n", alone.size(),
                     session.size(), steps);
        return 1;
    }
    const double a = Median(alone);
    const double s = Median(session);
    std::printf("steps: %d, panes: locals, registers, backtrace, breakpoints\n", steps);
    std::printf("gdb alone over a pipe: median %.2f ms per step\n", a);
    std::printf("debugger session:      median %.2f ms per step\n", s);
    std::printf("ratio: %.2fx (goal: at most 3x)\n", s / a);
    return s / a <= 3.0 ? 0 : 1;
}
