// A build whose compiler output is 200,000 diagnostic lines, timed three
// ways: make with its output sent to /dev/null (the baseline), the headless
// build `corvane --build` with its output sent to /dev/null, and the Build
// command with the real Build pane (needs a display; run under Xvfb). Goals:
// headless <= 1.10x the baseline, with the GUI pane <= 1.5x.
//
// Compilers:
//   gcc    the host C compiler on 100,000 functions with an unused variable
//          each (one "In function" line and one warning per function);
//   lines  a program that writes the same 200,000 lines one write() each,
//          as fast as it can (a compiler that does nothing but diagnose);
//   cat    make's recipe cats the same lines (one big stream).
// Run: bench/build_output.sh [BUILD_DIR]   or   build_output_bench [gcc|lines|cat]...
#include <unistd.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bench_frame.h"
#include "builder/build_commands.h"
#include "builder/build_monitor.h"
#include "builder/ui/output_pane.h"
#include "project/project.h"
#include "project/solution_file_format.h"
#include "shell/process_runner.h"
#include "shell/ui/wx_ui_bridge.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using corvane::BuildGoal;

constexpr int kFunctions = 100000;  // two diagnostic lines each

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

std::string SelfPath() {
    return fs::read_symlink("/proc/self/exe").string();
}

// Child mode: every line with its own write, as a compiler flushes each
// diagnostic.
int EmitLines(const char* file) {
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        line += '\n';
        if (write(2, line.data(), line.size()) < 0) return 1;
    }
    return 0;
}

struct Scenario {
    std::string name;
    fs::path dir;
    int repeats;
};

// The project folder: the source, the recorded diagnostics, the project file
// with its solution, and a Makefile whose "all" runs the chosen compiler.
Scenario MakeScenario(const fs::path& root, const std::string& compiler) {
    const fs::path dir = root / compiler;
    fs::create_directories(dir);
    {
        std::ofstream source(dir / "w.c");
        for (int i = 0; i < kFunctions; ++i) source << "void f" << i << "(void) { int v; }\n";
        std::ofstream lines(dir / "w.txt");
        for (int i = 0; i < kFunctions; ++i)
            lines << "w.c: In function 'f" << i << "':\nw.c:" << i + 1
                  << ":21: warning: unused variable 'v' [-Wunused-variable]\n";
    }
    std::string recipe = "cc -Wall -fno-diagnostics-show-caret -c w.c -o w.o";
    if (compiler == "lines") recipe = SelfPath() + " --emit w.txt";
    if (compiler == "cat") recipe = "cat w.txt";
    std::ofstream(dir / "Makefile.e") << "all:\n\t" << recipe << "\n";

    corvane::Project project;
    project.directory = dir.string() + "/";
    project.name = "bench";
    project.core = "kestrel";
    project.target = "bench.elf";
    project.ProjectModified = true;
    project.ProjectSave();  // no Makefile generator here: the Makefile above stays
    std::ofstream(dir / "bench.esl") << corvane::SingleProjectSolutionText("bench");
    return {compiler, dir, compiler == "gcc" ? 1 : 5};
}

double Baseline(const Scenario& s) {
    fs::current_path(s.dir);
    const auto start = Clock::now();
    corvane::RunAndWait("/bin/sh -c \"/bin/make -f Makefile.e all  \"", "/dev/null", "/dev/null");
    return Seconds(start);
}

std::string CorvaneProgram() {
    return (fs::path(SelfPath()).parent_path().parent_path() / "bin/corvane").string();
}

double Headless(const Scenario& s, const std::string& output = "/dev/null") {
    fs::current_path(s.dir);
    const auto start = Clock::now();
    const int status = corvane::RunAndWait(
        CorvaneProgram() + " --build " + (s.dir / "bench.esl").string(), output, "/dev/null");
    const double seconds = Seconds(start);
    if (status != 0) {
        std::printf("ERROR: corvane --build exited with %d\n", status);
        std::exit(1);
    }
    return seconds;
}

size_t CountDiagnostics(const std::string& text) {
    size_t count = 0;
    for (size_t at = text.find(" ! "); at != std::string::npos; at = text.find(" ! ", at + 3))
        ++count;
    return count;
}

class BenchHost : public corvane::BuildHost {
  public:
    explicit BenchHost(corvane::Project& project) : project_(project) {}
    corvane::Project* ActiveProject() override { return &project_; }
    corvane::CProcessRunner& Runner() override { return runner_; }
    std::string ToolchainRoot() override { return ""; }
    bool IsDebugging() override { return false; }
    void ShowBuildPane() override {}
    bool SaveAllDocuments() override { return true; }
    std::optional<std::string> ActiveSourceTitle() override { return std::nullopt; }
    bool WriteBuildLog() override { return false; }

  private:
    corvane::Project& project_;
    corvane::CProcessRunner runner_;
};

struct GuiResult {
    double seconds = 0;
    double longestStallMs = 0;
    size_t diagnostics = 0;
};

// The Build command into a shown Build pane, with the GUI's event loop
// running; ends when the pane shows the completion line.
GuiResult WithGuiPane(const Scenario& s) {
    corvane::Project project;
    project.ProjectOpen((s.dir / "bench.epj").string());
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Build", wxDefaultPosition, wxSize(900, 600));
    auto* pane = new corvane::COutputPane(frame, corvane::OutputPaneKind::Build, {});
    frame->Show();
    corvane::WxUiBridge bridge;
    BenchHost host(project);
    corvane::ImmediateJobs jobs;
    corvane::BuildCommands commands(host, bridge, pane->Target(), jobs);

    GuiResult result;
    wxTimer timer;
    int ticks = 0;
    Clock::time_point start;
    auto lastTick = Clock::now();
    const std::string completed = corvane::kBuildCompletedLine;
    // The build starts once the loop runs and the frame has been drawn; the
    // gaps between the timer's ticks are the GUI's stalls.
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        const auto now = Clock::now();
        if (++ticks == 20) {
            start = Clock::now();
            commands.Run(BuildGoal::Build);
            lastTick = Clock::now();
            return;
        }
        if (ticks < 20) return;
        result.longestStallMs =
            std::max(result.longestStallMs,
                     std::chrono::duration<double, std::milli>(now - lastTick).count());
        lastTick = now;
        const bool done = !commands.IsBuildRunning() && bench::PaneEndsWith(*pane, completed);
        if (done) wxTheApp->ExitMainLoop();
    });
    timer.Start(5);
    wxTheApp->MainLoop();
    result.seconds = Seconds(start);
    timer.Stop();
    commands.WaitForMonitor();
    result.diagnostics = CountDiagnostics(pane->PlainText());
    frame->Destroy();
    wxTheApp->ProcessPendingEvents();
    return result;
}

class BenchApp : public wxApp {
  public:
    bool OnInit() override { return true; }
};

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void RunScenario(const Scenario& s, bool gui) {
    // A first run checks that every line arrives and warms the caches.
    const fs::path out = s.dir / "headless.txt";
    Headless(s, out.string());
    const size_t seen = CountDiagnostics(ReadAll(out));
    if (seen != 2 * kFunctions) {
        std::printf("ERROR: %s: %zu diagnostic lines instead of %d\n", s.name.c_str(), seen,
                    2 * kFunctions);
        std::exit(1);
    }
    std::vector<double> baseline, headless, withGui, stalls;
    for (int i = 0; i < s.repeats; ++i) {
        baseline.push_back(Baseline(s));
        headless.push_back(Headless(s));
        if (!gui) continue;
        const GuiResult r = WithGuiPane(s);
        if (r.diagnostics != 2u * kFunctions) {
            std::printf("ERROR: the pane shows %zu diagnostic lines\n", r.diagnostics);
            std::exit(1);
        }
        withGui.push_back(r.seconds);
        stalls.push_back(r.longestStallMs);
    }
    const double base = Median(baseline);
    std::printf("%-6s make > /dev/null %8.3f s | headless %8.3f s  %.2fx (goal <= 1.10x)",
                s.name.c_str(), base, Median(headless), Median(headless) / base);
    if (gui)
        std::printf(" | GUI pane %8.3f s  %.2fx (goal <= 1.5x), longest GUI stall %.0f ms",
                    Median(withGui), Median(withGui) / base,
                    *std::max_element(stalls.begin(), stalls.end()));
    std::printf("   [median of %d]\n", s.repeats);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--emit") return EmitLines(argv[2]);
    std::vector<std::string> compilers;
    for (int i = 1; i < argc; ++i) compilers.push_back(argv[i]);
    if (compilers.empty()) compilers = {"cat", "lines", "gcc"};

    setenv("LC_ALL", "C", 1);  // the compiler's quotes stay ASCII
    const fs::path root =
        fs::temp_directory_path() / ("corvane-build-bench-" + std::to_string(getpid()));
    // corvane --build reads the settings of a fresh user, not the caller's.
    fs::create_directories(root / "config");
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);

    const bool gui = getenv("DISPLAY") != nullptr;
    if (gui) {
        wxApp::SetInstance(new BenchApp);
        if (!wxEntryStart(argc, argv)) return 1;
        wxTheApp->CallOnInit();
    } else {
        std::printf("no DISPLAY: the GUI pane is not measured (run under xvfb-run)\n");
    }
    std::printf("A build printing %d diagnostic lines:\n", 2 * kFunctions);
    for (const auto& compiler : compilers) RunScenario(MakeScenario(root, compiler), gui);
    fs::current_path("/");
    fs::remove_all(root);
    if (gui) wxEntryCleanup();
    return 0;
}
