// Ctrl+End in a 50 MB C file: the window's longest stall from the key until
// the whole text is coloured. With --no-idle-styling the component colours
// everything before the last line at once, as it did before idle styling.
// Run under a display:
//
//   xvfb-run -a build/bench/document_end_bench [MEGABYTES] [--no-idle-styling]
#include <wx/frame.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench_editor.h"
#include "bench_frame.h"
#include "editor/apply_editor_settings.h"
#include "editor/editor_control.h"
#include "editor/sci.h"
#include "editor/ui/editor_window.h"
#include "editor/ui/font_faces.h"

namespace {

using namespace corvane;
using namespace corvane::sci;

constexpr unsigned SCI_DOCUMENTEND = 2318;  // what Ctrl+End runs

// C with comments, strings and preprocessor lines for the lexer to colour.
size_t WriteCFile(const std::filesystem::path& path, size_t bytes) {
    std::ofstream out(path, std::ios::binary);
    size_t written = 0;
    // Whole blocks are written until the total reaches bytes, so the file overshoots by less than
    // one block. With bytes at 0 the loop never runs and the file stays empty.
    for (int i = 0; written < bytes; ++i) {
        const std::string n = std::to_string(i);
        // Every block has its own number, so no name repeats. Block 98 defines SCALE_98 as (1u),
        // since 98 % 97 is 1.
        std::string block = "/* Function " + n + ": scales a sample. */\n#define SCALE_" + n +
                            " (" + std::to_string(i % 97) + "u)\nstatic int scale_" + n +
                            "(int value)\n{\n    int result = value * SCALE_" + n +
                            "; // scaled\n    printf(\"%d\\n\", result);\n    return result;\n}\n";
        out << block;
        written += block.size();
    }
    return written;
}

}  // namespace

int main(int argc, char** argv) {
    const size_t megabytes = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 50;
    // The switch is looked for only as the second argument, so a size has to come before it.
    const bool idleStyling = !(argc > 2 && std::strcmp(argv[2], "--no-idle-styling") == 0);
    if (!bench::StartToolkit(argc, argv)) {
        std::fprintf(stderr, "no display: run under xvfb-run\n");
        return 2;
    }
    const auto dir = std::filesystem::temp_directory_path() / "corvane-document-end-bench";
    std::filesystem::create_directories(dir);
    const auto file = dir / "big.c";
    const size_t size = WriteCFile(file, megabytes * 1024 * 1024);

    bench::Pump pump;
    bench::BenchEditor editor;
    CEditorControl& control = editor.control;
    CEditorSettings settings;
    bool pending = true;
    control.FirstConfiguration(true);
    ApplyEditorSettings(control, settings, kCppDocument, pending, ResolveFontFace);
    // Sent after the settings so that it overrides whatever they chose, and before the load so
    // that it already holds for the new text.
    if (!idleStyling) control.Send(SCI_SETIDLESTYLING, SC_IDLESTYLING_NONE);
    control.DocumentLoad(file.string());
    control.GotoLineVisible(0);
    const int length = control.Length();
    // Waits until some text is coloured, which keeps the work at the start of the document out of
    // the measurement.
    pump.Until([&] { return control.Send(SCI_GETENDSTYLED) > 0; });

    // Drops the stalls of loading, so the longest one printed belongs to the jump alone.
    pump.ResetStall();
    const auto start = std::chrono::steady_clock::now();
    double keyMs = 0;
    // The lambda is only queued here. It runs from the event loop inside the Until call below, so
    // the jump is handled as an event, as a real key would be. It writes keyMs by reference, which
    // is therefore valid only after Until returns.
    editor.window->CallAfter([&] {
        const auto pressed = std::chrono::steady_clock::now();
        control.Send(SCI_DOCUMENTEND);
        // Update paints at once instead of waiting for a later paint event, so keyMs covers the
        // jump and its first paint.
        editor.window->Update();
        keyMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - pressed)
                .count();
    });
    // The length taken after loading serves as the target because nothing edits the text in
    // between. The result also decides the exit status.
    const bool coloured =
        pump.Until([&] { return control.Send(SCI_GETENDSTYLED) >= length; }, 120000);
    // Counted from before the lambda was queued, so it includes keyMs and the wait in the queue.
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::printf("file: %.1f MB, %d lines, idle styling %s\n", size / 1048576.0, control.LineCount(),
                idleStyling ? "on" : "off");
    std::printf(
        "Ctrl+End: the key and first paint %.0f ms; longest stall %.0f ms; whole text coloured "
        "after %.2f s (%s)\n",
        keyMs, pump.LongestStallMs(), seconds, coloured ? "yes" : "no");

    // The handler is emptied before the frame goes, so that no notification sent during the
    // teardown reaches it.
    editor.window->SetNotificationHandler({});
    editor.frame->Destroy();
    std::filesystem::remove_all(dir);
    wxEntryCleanup();
    return coloured ? 0 : 1;
}
