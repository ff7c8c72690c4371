// The class view of a generated solution with many tags in the real main
// frame:
//  - time from opening the solution to the tree complete, against ctags
//    alone over the same files, project after project (goal: at most 1.5
//    times);
//  - the longest time the window did not answer while the tree filled
//    (goal: under 100 ms), measured as the longest gap between ticks of a
//    1 ms timer; the time before the first symbols (the solution explorer
//    filling its own tree) apart.
// Run: bench/class_view.sh [BUILD_DIR] [TAGS] [PROJECTS]
//      xvfb-run -a build/bench/class_view_bench WORK_FOLDER [TAGS] [PROJECTS]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_frame.h"
#include "browse/ctags_command.h"
#include "browse/ui/class_view.h"
#include "browse/ui/frame_class_view.h"
#include "common/show_message.h"
#include "shell/output_poller.h"

namespace {

using namespace corvane;
using namespace bench;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kFunctionsPerFile = 100;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct GeneratedProject {
    std::string folder;
    std::vector<std::string> files;
};

// One project of the example's settings with files of generated functions.
GeneratedProject WriteProject(const fs::path& folder, int number, int files) {
    const std::string name = "p" + std::to_string(number);
    fs::create_directories(folder / name);
    GeneratedProject project{(folder / name).string() + "/", {}};
    std::ifstream example(CORVANE_SOURCE_DIR "/examples/kestrel-blinky/kestrel-blinky.epj");
    std::ofstream epj(folder / name / (name + ".epj"));
    std::string line;
    while (std::getline(example, line) && line != "[SourceFile]") epj << line << "\n";
    for (int f = 0; f < files; ++f) {
        const std::string file = "f" + std::to_string(f) + ".c";
        project.files.push_back(file);
        epj << "[SourceFile]\nName=" << file << "\nUseDefautOptions=true\nFLAGS=\n";
        std::ofstream source(folder / name / file);
        for (int i = 0; i < kFunctionsPerFile; ++i)
            source << "int " << name << "_f" << f << "_" << i << "(int x)\n{\n    return x + " << i
                   << ";\n}\n";
    }
    return project;
}

std::vector<GeneratedProject> WriteSolution(const fs::path& folder, int tags, int count) {
    const int filesPerProject = std::max(1, tags / count / kFunctionsPerFile);
    std::vector<GeneratedProject> projects;
    std::ofstream esl(folder / "bench.esl");
    esl << "//This is the Solution file for Corvane.\n\nVersion=1.0\n";
    for (int p = 0; p < count; ++p) {
        projects.push_back(WriteProject(folder, p, filesPerProject));
        esl << "Project=p" << p << "/p" << p << "\n";
    }
    esl << "AProject=p0/p0\n";
    return projects;
}

// ctags alone, project after project, into a tag file that is then removed.
double CtagsAlone(const std::vector<GeneratedProject>& projects, const fs::path& work) {
    const auto start = Clock::now();
    for (const auto& project : projects) {
        CProcessRunner runner;
        const fs::path tags = work / "alone.tags";
        if (!runner.Start(CtagsCommandLine(project.files, tags), project.folder)) return -1;
        PollOutput(runner, 10, [](std::string_view, OutputPhase) {});  // ctags' messages
        fs::remove(tags);
    }
    return MillisecondsSince(start);
}

size_t CountItems(const wxTreeCtrl& tree) {
    return tree.GetRootItem().IsOk() ? tree.GetCount() : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s WORK_FOLDER [TAGS] [PROJECTS]\n", argv[0]);
        return 2;
    }
    const fs::path work = argv[1];
    const int tags = argc > 2 ? std::atoi(argv[2]) : 100000;
    const int count = argc > 3 ? std::max(1, std::atoi(argv[3])) : 4;
    if (!StartToolkit(argc, argv)) return 2;
    auto sink = std::make_shared<RecordingMessageSink>();
    SetMessageSink(sink);
    const auto projects = WriteSolution(work, tags, count);
    const double alone = CtagsAlone(projects, work);

    BenchFrame bench;
    bench.Create("/nowhere/");
    CClassView* view = bench.frame->ClassViewUi().View();
    bench.pump.Until([] { return false; }, 300);  // the frame's first layout and paint
    bench.pump.ResetStall();
    const auto start = Clock::now();
    bench.StartOpen((work / "bench.esl").string());
    // Until the first symbols are in, the window is busy with the solution
    // explorer's filling and layout; the class view waits for ctags.
    bench.pump.Until([&] { return CountItems(*view) > static_cast<size_t>(count) + 1; }, 600000);
    const double openStall = bench.pump.LongestStallMs();
    const double firstSymbols = MillisecondsSince(start);
    bench.pump.ResetStall();
    const bool built = bench.pump.Until([&] { return !view->IsBuilding(); }, 600000);
    const double throughFrame = MillisecondsSince(start);
    const double stall = bench.pump.LongestStallMs();
    const size_t items = CountItems(*view);
    bench.Destroy();
    for (const auto& message : sink->Messages()) std::printf("message: %s\n", message.c_str());
    wxEntryCleanup();
    if (!built) {
        std::fprintf(stderr, "the class view was not complete in time\n");
        return 1;
    }
    std::printf("tree items: %zu (%d projects, %d tags asked for)\n", items, count, tags);
    std::printf("ctags alone over the same files:       %.0f ms\n", alone);
    std::printf("solution open to the class view built: %.0f ms (first symbols after %.0f ms)\n",
                throughFrame, firstSymbols);
    std::printf("ratio: %.2fx (goal: at most 1.5x)\n", throughFrame / alone);
    std::printf(
        "longest stall of the window before the first symbols: %.1f ms "
        "(the solution explorer's filling and layout)\n",
        openStall);
    std::printf(
        "longest stall of the window while the class view filled: %.1f ms "
        "(goal: under 100 ms)\n",
        stall);
    return 0;
}
