// Opening a 50 MB C file in a source window until it is coloured and can be
// scrolled: time and peak memory. Run under a display (xvfb-run).
//
//   xvfb-run -a bench/editor_open_bench [MEGABYTES]
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/log.h>

#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench_editor.h"
#include "editor/apply_editor_settings.h"
#include "editor/editor_control.h"
#include "editor/sci.h"
#include "editor/ui/editor_window.h"
#include "editor/ui/font_faces.h"

namespace {

using namespace corvane;
using namespace corvane::sci;
using Clock = std::chrono::steady_clock;

long StatusKilobytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::strlen(field));
    return -1;
}

// Lets the peak resident size start again from the current one.
void ResetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Ordinary C: functions with nested blocks, comments, strings, numbers and
// preprocessor lines, written piece by piece.
size_t WriteCFile(const std::filesystem::path& path, size_t bytes) {
    std::ofstream out(path, std::ios::binary);
    size_t written = 0;
    for (int i = 0; written < bytes; ++i) {
        std::string block = "/* Function " + std::to_string(i) + ": scales a sample. */\n";
        block += "#define SCALE_" + std::to_string(i) + " (" + std::to_string(i % 97) + "u)\n";
        block += "static int scale_" + std::to_string(i) + "(int value, const char *name)\n{\n";
        block += "    int result = value * SCALE_" + std::to_string(i) + "; // scaled\n";
        block += "    if (result > 0x7fff) {\n        result = 0x7fff;\n    }\n";
        block += "    printf(\"%s: %d\\n\", name, result);\n    return result;\n}\n\n";
        out << block;
        written += block.size();
    }
    return written;
}

void Pump(wxEventLoopBase& loop) {
    while (loop.Pending()) loop.Dispatch();
    loop.YieldFor(wxEVT_CATEGORY_ALL);
}

double Seconds(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

// CPU time of this process: the figure that does not grow when other
// programs share the machine.
double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

class BenchApp : public wxApp {
  public:
    bool OnInit() override { return true; }
};

}  // namespace

int main(int argc, char** argv) {
    const size_t megabytes = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 50;
    wxApp::SetInstance(new BenchApp);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "no display: run under xvfb-run\n");
        return 2;
    }
    wxTheApp->CallOnInit();
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxEventLoop loop;
    wxEventLoopActivator active(&loop);

    const auto dir = std::filesystem::temp_directory_path() / "corvane-editor-bench";
    std::filesystem::create_directories(dir);
    const auto file = dir / "big.c";
    const size_t size = WriteCFile(file, megabytes * 1024 * 1024);

    bench::BenchEditor editor;
    wxFrame* frame = editor.frame;
    CEditorWindow* window = editor.window;
    CEditorControl& control = editor.control;
    Pump(loop);
    CEditorSettings settings;
    ResolveFontFace(settings.styles[0].fontName);  // the system's font list is read once per run

    const long baseline = StatusKilobytes("VmRSS:");
    ResetPeakMemory();

    // Open: settings, load, first screen coloured and painted.
    const auto start = Clock::now();
    const double startCpu = CpuSeconds();
    bool pending = true;
    ApplyEditorSettings(control, settings, kCppDocument, pending, ResolveFontFace);
    control.DocumentLoad(file.string());
    control.GotoLineVisible(0);
    window->Refresh();
    window->Update();
    Pump(loop);
    const int screenEnd = control.PositionFromLine(
        static_cast<int>(control.Send(SCI_GETFIRSTVISIBLELINE) + control.Send(SCI_LINESONSCREEN)));
    const bool coloured =
        control.Send(SCI_GETENDSTYLED) >= screenEnd && control.Send(SCI_GETSTYLEAT, 0) != 0;
    const double openSeconds = Seconds(start);
    const double openCpu = CpuSeconds() - startCpu;
    const long openPeak = StatusKilobytes("VmHWM:");
    const int lines = control.LineCount();

    // Scroll to the end: the lexer has to colour the whole text on the way.
    const auto scroll = Clock::now();
    const double scrollCpu = CpuSeconds();
    control.GotoLineVisible(lines - 1);
    window->Update();
    // The component colours what the window does not show while idle.
    auto endStyled = [&] {
        return control.Send(SCI_GETENDSTYLED) >= control.PositionFromLine(lines - 1);
    };
    while (!endStyled() && Seconds(scroll) < 120) {
        Pump(loop);
        wxTheApp->ProcessIdle();
    }
    const bool endColoured = endStyled();
    const double endSeconds = Seconds(scroll);
    const double endCpu = CpuSeconds() - scrollCpu;
    const long endPeak = StatusKilobytes("VmHWM:");

    const double fileMb = size / 1048576.0;
    std::printf("file: %.1f MB, %d lines\n", fileMb, lines);
    std::printf(
        "open until coloured and scrollable: %.3f s, %.3f s CPU (first screen coloured: %s)\n",
        openSeconds, openCpu, coloured ? "yes" : "no");
    std::printf("peak memory while opening: %.1f MB above the %.1f MB before (%.2f x file)\n",
                (openPeak - baseline) / 1024.0, baseline / 1024.0,
                (openPeak - baseline) / 1024.0 / fileMb);
    std::printf("jump to the last line, coloured: %.3f s, %.3f s CPU (coloured: %s)\n", endSeconds,
                endCpu, endColoured ? "yes" : "no");
    std::printf("peak memory after colouring all: %.1f MB above (%.2f x file)\n",
                (endPeak - baseline) / 1024.0, (endPeak - baseline) / 1024.0 / fileMb);

    window->SetNotificationHandler({});
    frame->Destroy();
    std::filesystem::remove_all(dir);
    wxEntryCleanup();
    return coloured && endColoured ? 0 : 1;
}
