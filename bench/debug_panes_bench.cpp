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
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/log.h>
#include <wx/timer.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "common/show_message.h"
#include "debugger/debug_panes.h"
#include "debugger/ui/frame_debugger.h"
#include "editor/editor_settings.h"
#include "editor/ui/source_template.h"
#include "gdb_alone.h"
#include "shell/app_settings.h"
#include "shell/frame_commands.h"
#include "shell/settings_store.h"
#include "shell/ui/app_editor_host.h"
#include "shell/ui/command_ids.h"
#include "shell/ui/framework_documents.h"
#include "shell/ui/main_frame.h"
#include "shell/ui/wx_ui_bridge.h"

namespace {

using namespace corvane;
using namespace bench;
namespace fs = std::filesystem;

class BenchApp : public wxApp {
  public:
    bool OnInit() override { return true; }
};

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

// Runs the toolkit's loop until done() holds, noting the longest gap
// between ticks of a 1 ms timer (the window's longest stall).
class Pump : public wxTimer {
  public:
    bool Until(const std::function<bool()>& done, double timeoutMs = 30000) {
        done_ = &done;
        const auto start = Clock::now();
        last_ = start;
        deadline_ = timeoutMs;
        start_ = start;
        Start(1);
        loop_.Run();
        Stop();
        return done();
    }
    double LongestStallMs() const { return longest_; }
    void ResetStall() { longest_ = 0; }

  private:
    void Notify() override {
        const auto now = Clock::now();
        longest_ =
            std::max(longest_, std::chrono::duration<double, std::milli>(now - last_).count());
        last_ = now;
        if ((*done_)() || MillisecondsSince(start_) > deadline_) loop_.ScheduleExit();
    }
    wxGUIEventLoop loop_;
    const std::function<bool()>* done_ = nullptr;
    Clock::time_point last_, start_;
    double deadline_ = 0;
    double longest_ = 0;
};

struct Bench {
    WxUiBridge bridge;
    MemorySettingsStore store;
    AppSettings settings;
    CEditorSettings editor;
    AppEditorHost editorHost{editor};
    wxDocManager* manager = new wxDocManager;
    CMainFrame* frame = nullptr;
    Pump pump;

    void Open(const std::string& solution, const std::string& installDir) {
        RegisterSourceTemplate(*manager);
        auto open = [this](const std::string& path) {
            FrameworkDocuments documents(*manager);
            return OpenDocumentFile(path, documents, frame->Solutions());
        };
        auto noFiles = [](std::string&, const std::string&, long, bool, const std::string&) {
            return false;
        };
        frame = new CMainFrame(
            manager, FrameContext{bridge, store, settings, editor, installDir, open, noFiles, {}});
        editorHost.SetFrame(frame);
        SetEditorHost(&editorHost);
        wxTheApp->SetTopWindow(frame);
        frame->Show();
        frame->Solutions().StartOpenSolution(solution);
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
    bench.frame->Close(true);
    SetEditorHost(nullptr);
    wxTheApp->ProcessIdle();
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
    wxApp::SetInstance(new BenchApp);
    if (!wxEntryStart(argc, argv)) return 2;
    wxTheApp->CallOnInit();
    delete wxLog::SetActiveTarget(new wxLogStderr);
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
