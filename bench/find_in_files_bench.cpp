// Find in Files over a generated 200 MB tree of .c and .h files, timed from
// the start of the search to the completion line in a shown find pane (the
// GUI's event loop running; needs a display, run under Xvfb), against the
// same grep command line with its output sent to /dev/null. Goal: <= 1.2x.
// GNU grep notices an output of /dev/null and stops reading a file at its
// first match, so the same command with its output written to a file is
// timed as well, and the same command read from a pipe and dropped: those
// greps read everything, as the pane's does.
// Run: bench/find_in_files.sh [BUILD_DIR]
#include <unistd.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_frame.h"
#include "builder/ui/output_pane.h"
#include "search/file_search.h"
#include "search/search_worker.h"
#include "shell/grep_command.h"
#include "shell/output_poller.h"
#include "shell/process_runner.h"
#include "shell/ui/wx_ui_bridge.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kFolders = 20;
constexpr int kFilesPerFolder = 100;
constexpr int kLinesPerFile = 1700;  // about 100 KB a file, 200 MB in all
constexpr int kMatchEvery = 50;      // one line in so many holds the word
constexpr int kRepeats = 3;

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Returns the number of lines that hold the word.
int MakeTree(const fs::path& root) {
    int matches = 0;
    for (int f = 0; f < kFolders; ++f) {
        const fs::path folder = root / ("module" + std::to_string(f));
        fs::create_directories(folder);
        for (int i = 0; i < kFilesPerFolder; ++i) {
            std::ofstream out(folder / ("file" + std::to_string(i) + (i % 4 ? ".c" : ".h")));
            for (int line = 0; line < kLinesPerFile; ++line) {
                if (line % kMatchEvery == 0) {
                    out << "    needle_counter += value_" << line << "; /* the needle */\n";
                    ++matches;
                } else {
                    out << "    int variable_" << line << " = compute(argument, " << line
                        << ") + offset;\n";
                }
            }
        }
    }
    return matches;
}

std::string CommandLine() {
    const fs::path bin = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "bin";
    corvane::GrepSearch search;
    search.findText = "needle_counter";
    search.fileTypes = "*.c *.h";
    return corvane::GrepCommandLine(bin.string() + "/", search);
}

double Baseline(const fs::path& root, const std::string& output) {
    fs::current_path(root);
    const auto start = Clock::now();
    corvane::RunAndWait(CommandLine(), output, "/dev/null");
    return Seconds(start);
}

// The same grep with its output read from a pipe and dropped: all of its
// work, none of the pane's.
double Drained(const fs::path& root) {
    corvane::CProcessRunner runner;
    const auto start = Clock::now();
    if (!runner.Start(CommandLine(), root.string())) return -1;
    corvane::PollOutput(runner, 10, [](std::string_view, corvane::OutputPhase) {});
    return Seconds(start);
}

struct PaneResult {
    double seconds = 0;
    std::string text;
};

PaneResult WithPane(const fs::path& root) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Find", wxDefaultPosition, wxSize(900, 600));
    auto* pane = new corvane::COutputPane(frame, corvane::OutputPaneKind::Find, {});
    frame->Show();
    corvane::WxUiBridge bridge;
    corvane::CProcessRunner runner;
    corvane::FileSearch search(runner);
    PaneResult result;
    wxTimer timer;
    int ticks = 0;
    Clock::time_point start;
    const std::string completed = corvane::kSearchCompletedLine;
    // The search starts once the loop runs and the frame has been drawn.
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (++ticks == 20) {
            start = Clock::now();
            const std::string problem =
                search.Start(CommandLine(), root.string(), "needle_counter",
                             corvane::PaneOutputChannel::Create(bridge, pane->Target()));
            if (!problem.empty()) std::printf("ERROR: %s\n", problem.c_str());
            return;
        }
        if (ticks < 20) return;
        const bool done = !search.IsRunning() && bench::PaneEndsWith(*pane, completed);
        if (done) wxTheApp->ExitMainLoop();
    });
    timer.Start(5);
    wxTheApp->MainLoop();
    result.seconds = Seconds(start);
    timer.Stop();
    search.Join();
    result.text = pane->PlainText();
    frame->Destroy();
    wxTheApp->ProcessPendingEvents();
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    if (!getenv("DISPLAY")) {
        std::printf("no DISPLAY: run under xvfb-run (bench/find_in_files.sh)\n");
        return 1;
    }
    if (!bench::StartToolkit(argc, argv)) return 1;

    const fs::path root =
        fs::temp_directory_path() / ("corvane-find-bench-" + std::to_string(getpid()));
    const int matches = MakeTree(root);
    const std::string expected = std::to_string(matches) + " occurrence(s) have been found\n";
    const std::string outputFile = (root.parent_path() / (root.filename().string() + ".out"));
    Baseline(root, outputFile);  // warms the page cache
    std::vector<double> baseline, toFile, drained, withPane;
    for (int i = 0; i < kRepeats; ++i) {
        baseline.push_back(Baseline(root, "/dev/null"));
        toFile.push_back(Baseline(root, outputFile));
        drained.push_back(Drained(root));
        const PaneResult r = WithPane(root);
        if (r.text.find(expected) == std::string::npos) {
            std::printf("ERROR: the pane does not say: %s", expected.c_str());
            return 1;
        }
        withPane.push_back(r.seconds);
    }
    const double base = Median(baseline);
    const double file = Median(toFile);
    const double pipe = Median(drained);
    const double pane = Median(withPane);
    std::printf(
        "Find in Files, %d files (~200 MB), %d matching lines [median of %d]:\n"
        "grep > /dev/null %7.3f s | grep > file %7.3f s | grep | drop %7.3f s | find pane %7.3f s\n"
        "pane / (grep > /dev/null) %.2fx (goal <= 1.2x), pane / (grep > file) %.2fx, "
        "pane / (grep | drop) %.2fx\n",
        kFolders * kFilesPerFolder, matches, kRepeats, base, file, pipe, pane, pane / base,
        pane / file, pane / pipe);
    fs::current_path("/");
    fs::remove_all(root);
    fs::remove(outputFile);
    wxEntryCleanup();
    return 0;
}
