// Opening and scrolling a 1 GB sparse image in Flashwick2's viewer: the
// time until the first rows are drawn, the longest and median time of a
// scroll step, and the process's resident memory. Run under Xvfb by
// bench/flashwick_viewer.sh.
#include <fcntl.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/log.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "downloader/flashwick_settings.h"
#include "downloader/ui/binary_view.h"
#include "downloader/ui/flashwick_frame.h"
#include "downloader/ui/hex_table.h"
#include "shell/settings_store.h"

namespace {

using Clock = std::chrono::steady_clock;

class BenchApp : public wxApp {
  public:
    bool OnInit() override { return true; }
};

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

long RssKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

void Settle() {
    for (int i = 0; i < 20; ++i) {
        wxYield();
        wxTheApp->ProcessPendingEvents();
    }
}

// A sparse file of size bytes with a little text at its start and end.
std::string MakeImage(const std::filesystem::path& dir, off_t size) {
    const std::string path = (dir / "image-1g.bin").string();
    const int fd = open(path.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0644);
    if (fd < 0 || ftruncate(fd, size) != 0 || pwrite(fd, "Flashwick image", 15, 0) != 15 ||
        pwrite(fd, "end", 3, size - 3) != 3) {
        std::perror(path.c_str());
        std::exit(1);
    }
    close(fd);
    return path;
}

}  // namespace

int main(int argc, char** argv) {
    wxApp::SetInstance(new BenchApp);
    if (!wxEntryStart(argc, argv)) return 1;
    wxTheApp->CallOnInit();
    delete wxLog::SetActiveTarget(new wxLogStderr);
    using namespace corvane;
    const auto dir =
        std::filesystem::temp_directory_path() / ("fw-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir / "SBin");
    const std::string image = MakeImage(dir, off_t{1} << 30);

    MemorySettingsStore store;
    FlashwickSettings settings;
    auto* manager = new wxDocManager;
    RegisterViewerTemplate(*manager);
    auto* frame = new CFlashwickFrame(manager, {store, settings, dir.string() + "/"});
    wxTheApp->SetTopWindow(frame);
    frame->Show();
    Settle();
    const long rssBefore = RssKb();

    // The whole image in one table, so that scrolling crosses all of it.
    SharedViewerSettings().maxViewLength = 0xFFFFFFF0;
    auto start = Clock::now();
    wxDocument* doc = manager->CreateDocument(image, wxDOC_SILENT);
    auto* view = doc ? wxDynamicCast(doc->GetFirstView(), CFlashwick2View) : nullptr;
    if (!view) return 1;
    HexTable& table = view->Table();
    table.Update();
    const double openMs = MsSince(start);
    const std::string first = table.CellText(0, 17).utf8_string();

    std::vector<double> steps;
    const long rows = table.GetItemCount();
    for (int i = 0; i < 200; ++i) {
        // Page by page at the start, then jumps across the whole image.
        const long row = i < 100 ? i * 30 : (rows - 1) / 100 * (i - 100);
        start = Clock::now();
        table.EnsureVisible(row);
        table.Update();
        steps.push_back(MsSince(start));
    }
    table.EnsureVisible(rows - 1);
    table.Update();
    std::sort(steps.begin(), steps.end());
    std::printf("1 GB sparse image, %ld rows, first row \"%s\"\n", rows, first.c_str());
    std::printf("open to first rows drawn: %.1f ms\n", openMs);
    std::printf("scroll step: median %.2f ms, longest %.2f ms (200 steps)\n",
                steps[steps.size() / 2], steps.back());
    std::printf("scrolled to row %ld: %s %s\n", table.GetTopItem(),
                table.CellText(rows - 1, 0).utf8_string().c_str(),
                table.CellText(rows - 1, 17).utf8_string().c_str());
    std::printf("RSS: %ld kB before opening, %ld kB after scrolling\n", rssBefore, RssKb());

    frame->Close(true);
    wxTheApp->ProcessIdle();
    delete manager;
    std::filesystem::remove_all(dir);
    wxEntryCleanup();
    return 0;
}
