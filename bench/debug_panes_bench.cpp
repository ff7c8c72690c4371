// A debug session in the real main frame with all twelve debug panes open:
//  - step time: from giving Step Asm (as its key does) to the last pane's
//    rows handed to its window, median over the steps, against the kit's
//    debugger alone answering the same commands over a pipe (goal: at most
//    3 times), and the longest time the window did not answer (goal: under
//    100 ms), measured as the longest gap between ticks of a 1 ms timer;
//  - soak: memory, descriptors and threads of the process before the
//    session, after the first 100 steps and after all of them (goal: under
//    10 % growth from the 100th step on), also after a second session.
// Run: bench/debug_panes.sh (builds the example first)
//      xvfb-run -a build/bench/debug_panes_bench PROJECT_FOLDER [STEPS] [SOAK_STEPS]

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bench_frame.h"
#include "common/show_message.h"
#include "debugger/debug_panes.h"
#include "debugger/ui/frame_debugger.h"
#include "gdb_alone.h"
#include "shell/frame_commands.h"
#include "shell/ui/command_ids.h"
#include "shell/ui/main_frame.h"

namespace {

using namespace corvane;
using namespace bench;
namespace fs = std::filesystem;

// What one pane refresh of each open pane sends, in the session's order.
const std::vector<std::string> kAllPaneCommands = {
    "info locals\n",    "info register\n",     "backtrace\n",    "info breakpoint\n",
    "where 1\n",        "x/32xh 0x00000000\n", "pipelineinfo\n", "pstateinfo\n",
    "dataaccessinfo\n", "fetchdatainfo\n",     "iqueueinfo\n"};

long ProcessValue(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with(key)) return std::atol(line.c_str() + std::string(key).size());
    return -1;
}

long CountEntries(const char* folder) {
    long n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++n;
    return n;
}

struct Usage {
    long rssKb = ProcessValue("VmRSS:");
    long descriptors = CountEntries("/proc/self/fd");
    long threads = CountEntries("/proc/self/task");
};

struct Bench : BenchFrame {
    void Open(const std::string& solution, const std::string& installDir) {
        Create(installDir);
        StartOpen(solution);
        pump.Until([&] { return frame->Solutions().IsSolutionOpen(); });
    }
    bool Idle() { return frame->Debugger().active && !frame->Debugger().busy; }
    bool Command(int command) {
        if (!frame->IsCommandEnabled(command)) return false;
        wxCommandEvent event(wxEVT_MENU, WxIdOfCommand(command));
        frame->ProcessWindowEvent(event);
        return true;
    }
    // Gives the command and waits for its stop and the panes' rows.
    bool Run(int command) {
        if (!Command(command)) return false;
        const bool stopped = pump.Until([&] { return Idle(); });
        wxTheApp->ProcessPendingEvents();  // the rows queued before the stop was told
        return stopped;
    }
};

std::vector<double> ThroughTheFrame(const std::string& folder, const std::string& installDir,
                                    int steps, int soakSteps) {
    Bench bench;
    std::vector<double> times;
    const Usage before;
    bench.Open(folder + "/kestrel-blinky.esl", installDir);
    if (!bench.Run(cmd::StartDebugger)) return times;
    for (const auto& pane : DebugPanes())
        if (!bench.Run(pane.showCommand))
            std::fprintf(stderr, "pane %d not shown\n", pane.windowId);
    bench.Run(cmd::Continue);
    bench.pump.ResetStall();
    Usage atHundred;
    for (int i = 0; i < std::max(steps, soakSteps); ++i) {
        const auto start = Clock::now();
        if (!bench.Run(cmd::StepInstruction)) break;
        if (i < steps) times.push_back(MillisecondsSince(start));
        if (i == 99) atHundred = Usage();
    }
    const double stall = bench.pump.LongestStallMs();
    const Usage atEnd;
    bench.Command(cmd::StopDebugger);
    const Usage stopped;
    // A second session on top: what the first left must not grow.
    bench.Run(cmd::StartDebugger);
    bench.Run(cmd::Continue);
    bench.Command(cmd::StopDebugger);
    const Usage stoppedAgain;
    std::printf("longest stall of the window during the steps: %.1f ms (goal: under 100 ms)\n",
                stall);
    std::printf("soak: RSS %ld kB before, %ld kB after 100 steps, %ld kB after %d (%+.1f %%)\n",
                before.rssKb, atHundred.rssKb, atEnd.rssKb, soakSteps,
                100.0 * (atEnd.rssKb - atHundred.rssKb) / std::max(1L, atHundred.rssKb));
    std::printf(
        "soak: descriptors %ld before, %ld during, %ld after Stop, %ld after a second session; "
        "threads %ld, %ld, %ld, %ld\n",
        before.descriptors, atEnd.descriptors, stopped.descriptors, stoppedAgain.descriptors,
        before.threads, atEnd.threads, stopped.threads, stoppedAgain.threads);
    bench.Destroy();
    return times;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROJECT_FOLDER [STEPS] [SOAK_STEPS]\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const int steps = argc > 2 ? std::atoi(argv[2]) : 100;
    const int soak = argc > 3 ? std::atoi(argv[3]) : 2000;
    if (!StartToolkit(argc, argv)) return 2;
    auto sink = std::make_shared<RecordingMessageSink>();
    sink->SetYesNoAnswer(MessageAnswer::Yes);
    SetMessageSink(sink);
    if (!WriteExampleScript(folder)) return 1;
    const auto alone = GdbAlone(folder, steps, "stepi\n", kAllPaneCommands);
    // The program's folder (the indicator's picture) beside this one.
    const std::string installDir =
        (fs::absolute(argv[0]).parent_path().parent_path() / "bin").string() + "/";
    const auto frame = ThroughTheFrame(folder, installDir, steps, soak);
    for (const auto& message : sink->Messages()) std::printf("message: %s\n", message.c_str());
    wxEntryCleanup();
    if (alone.size() != static_cast<size_t>(steps) || frame.size() != static_cast<size_t>(steps)) {
        std::fprintf(stderr, "a run ended early (%zu and %zu of %d steps)\n", alone.size(),
                     frame.size(), steps);
        return 1;
    }
    std::printf("gdb alone, the same commands over a pipe: median %.2f ms per step\n",
                Median(alone));
    std::printf("the frame with twelve panes open:          median %.2f ms per step\n",
                Median(frame));
    std::printf("ratio: %.2fx (goal: at most 3x)\n", Median(frame) / Median(alone));
    return 0;
}
