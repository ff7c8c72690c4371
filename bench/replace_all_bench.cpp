// Replace All of a common word in a 50 MB source window, against sed doing
// the same replacement of the file. Run under a display:
//
//   xvfb-run -a build/bench/replace_all_bench [MEGABYTES]
#include <wx/frame.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "bench_editor.h"
#include "bench_frame.h"
#include "editor/editor_control.h"
#include "editor/replace_session.h"
#include "editor/sci.h"
#include "editor/ui/editor_window.h"

namespace {

using namespace corvane;
using Clock = std::chrono::steady_clock;

constexpr char kWord[] = "result";
constexpr char kReplacement[] = "outcome";

// Lines of C in which the word is common: three times in most lines.
size_t WriteSource(const std::filesystem::path& path, size_t bytes) {
    std::ofstream out(path, std::ios::binary);
    size_t written = 0;
    for (int i = 0; written < bytes; ++i) {
        const std::string n = std::to_string(i);
        std::string line = "    result = scale(value_" + n + ") + result; /* result " + n +
                           " */\n" + "    if (limit_" + n + " < 0) return -1;\n";
        out << line;
        written += line.size();
    }
    return written;
}

double Seconds(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Pump(wxEventLoopBase& loop) {
    while (loop.Pending()) loop.Dispatch();
    loop.YieldFor(wxEVT_CATEGORY_ALL);
}

}  // namespace

int main(int argc, char** argv) {
    const size_t megabytes = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 50;
    if (!bench::StartToolkit(argc, argv)) {
        std::fprintf(stderr, "no display: run under xvfb-run\n");
        return 2;
    }
    wxEventLoop loop;
    wxEventLoopActivator active(&loop);

    const auto dir = std::filesystem::temp_directory_path() / "corvane-replace-bench";
    std::filesystem::create_directories(dir);
    const auto file = dir / "big.c";
    const auto sedOut = dir / "sed.c";
    const size_t size = WriteSource(file, megabytes * 1024 * 1024);

    const auto sedStart = Clock::now();
    const std::string sed = "sed 's/" + std::string(kWord) + "/" + kReplacement + "/g' '" +
                            file.string() + "' > '" + sedOut.string() + "'";
    if (std::system(sed.c_str()) != 0) return 1;
    const double sedSeconds = Seconds(sedStart);

    bench::BenchEditor editor;
    wxFrame* frame = editor.frame;
    CEditorWindow* window = editor.window;
    CEditorControl& control = editor.control;
    control.DocumentLoad(file.string());
    Pump(loop);

    ReplaceHistories histories;
    ReplaceSession session(control, histories);
    const auto start = Clock::now();
    const int count = session.ReplaceAll(kWord, kReplacement, sci::SCFIND_MATCHCASE, false);
    const double replaceSeconds = Seconds(start);
    const auto after = Clock::now();
    window->Update();
    Pump(loop);
    const double settleSeconds = Seconds(after);

    const bool same = control.TextRange(0, control.Length()) == ReadAll(sedOut);
    std::printf("file: %.1f MB, %d replacements\n", size / 1048576.0, count);
    std::printf("Replace All: %.3f s, then %.3f s until the window is idle again\n", replaceSeconds,
                settleSeconds);
    std::printf("sed: %.3f s; Replace All / sed = %.1f; same text as sed: %s\n", sedSeconds,
                replaceSeconds / sedSeconds, same ? "yes" : "no");

    window->SetNotificationHandler({});
    frame->Destroy();
    std::filesystem::remove_all(dir);
    wxEntryCleanup();
    return same ? 0 : 1;
}
