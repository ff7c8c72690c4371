// Regenerating the Makefile of a large project, 500 C files each including a
// few headers:
// - a full scan (as Rebuild does: the compiler's dependency scan once per
//   file) against `make -j<processors>` running the very same -MM commands
//   (goal: at most 1.3 times make's time);
// - after one source changed, the regeneration a build does first, against
//   one dependency scan of one file (goal: at most 3 times it);
// - the check a build makes when nothing changed.
// Also shown: the same scans one at a time, as a plain loop would run them.
// Run: bench/makefile_save.sh [BUILD_DIR] [FILES]   (the kit must be on PATH,
// or it is generated into the bench's scratch folder)
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "builder/dependency_scan.h"
#include "builder/dependency_scan_pool.h"
#include "builder/makefile_generator.h"
#include "common/show_message.h"
#include "project/project.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using corvane::Project;

// An odd number, so the middle one of the sorted times is a true median.
constexpr int kRepeats = 3;
constexpr int kHeaders = 10;

// Creates the missing parent folders first and replaces an existing file. The stream is a
// temporary, closed at the end of its statement, so the text is written out before the caller goes
// on.
void WriteText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "";
    size_t start = 0;
    // With <= an empty entry at the end of PATH is still looked at. An empty entry leaves the bare
    // program name, which is sought in the current folder.
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        const fs::path candidate = fs::path(dirs.substr(start, end - start)) / program;
        if (access(candidate.c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

// Does nothing when the compiler is already on PATH. Otherwise it generates the kit below scratch
// and ends the program if that fails.
void UseKit(const fs::path& scratch) {
    if (OnPath("osprey-elf-gcc")) return;
    const fs::path kit = scratch / "kit";
    const std::string command =
        std::string("'") + CORVANE_SOURCE_DIR + "/toolchain/make-kit.sh' '" + kit.string() + "'";
    if (std::system(command.c_str()) != 0) {
        std::fprintf(stderr, "make-kit.sh failed\n");
        std::exit(1);
    }
    // The kit goes in front so that its programs are found first. The change is made in this
    // process's environment, which the shells started by std::system inherit.
    const std::string path = (kit / "bin").string() + ":" + std::getenv("PATH");
    setenv("PATH", path.c_str(), 1);
}

std::string SourceName(int i) {
    char name[32];
    // Pads to at least three digits: 7 gives src/f007.c and 1234 gives src/f1234.c.
    std::snprintf(name, sizeof name, "src/f%03d.c", i);
    return name;
}

// Writes the headers and sources to disk and returns a project that names them relative to dir.
// Every header includes common.h, so each source depends on it through both of its own headers.
Project MakeProject(const fs::path& dir, int files) {
    WriteText(dir / "inc/common.h", "#include <stdint.h>\n#define COMMON 1\n");
    for (int h = 0; h < kHeaders; ++h) {
        WriteText(dir / ("inc/h" + std::to_string(h) + ".h"),
                  "#include \"common.h\"\nint h" + std::to_string(h) + "(int);\n");
    }
    Project p;
    p.directory = dir.string() + "/";
    p.name = "big";
    p.core = "osprey";
    p.target = "big.elf";
    p.cDefines = "DEBUG,BOARD=2";
    p.includeDirs = {"inc"};
    for (int i = 0; i < files; ++i) {
        const std::string name = SourceName(i);
        // Two different headers for each source, taken in turn: source 8 includes h8.h and, as (8
        // + 3) % 10 is 1, h1.h.
        WriteText(dir / name, "#include \"h" + std::to_string(i % kHeaders) + ".h\"\n#include \"h" +
                                  std::to_string((i + 3) % kHeaders) +
                                  ".h\"\n#include <string.h>\nint f" + std::to_string(i) +
                                  "(int x) { return x + COMMON; }\n");
        p.sourceFiles.push_back({name});
    }
    return p;
}

// Runs are timed one after another without any reset between them, so a run that needs a certain
// starting state has to set it up itself.
template <typename Run>
double MedianSeconds(Run run) {
    std::vector<double> times;
    for (int i = 0; i < kRepeats; ++i) {
        const auto start = Clock::now();
        run();
        times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// A Makefile whose goals are the generator's own scan commands, one per file.
void WriteScanMakefile(const Project& p, const fs::path& file) {
    std::string goals;
    std::string rules;
    for (size_t i = 0; i < p.sourceFiles.size(); ++i) {
        const auto command =
            corvane::MakeDependencyScanCommand(p, p.sourceFiles[i], corvane::SourceLanguage::C);
        std::string line;
        // Arguments are joined by single spaces without quoting, so each has to be one plain word
        // to both make and the shell.
        for (const auto& argument : command.argv) line += (line.empty() ? "" : " ") + argument;
        goals += " d" + std::to_string(i);
        // The tab marks the line as a recipe, and the @ keeps make from echoing the command.
        rules += "d" + std::to_string(i) + ":\n\t@" + line + "\n";
    }
    // The goals are phony, so make runs every scan again on each repeat, whatever files exist.
    WriteText(file, ".PHONY: all" + goals + "\nall:" + goals + "\n" + rules);
}

}  // namespace

int main(int argc, char** argv) {
    // Has to be at least 1, because the source at files / 2 is used below.
    const int files = argc > 1 ? std::atoi(argv[1]) : 500;
    const unsigned processors = corvane::DefaultScanParallelism();
    // The process id keeps runs at the same time in separate folders.
    const fs::path dir =
        fs::temp_directory_path() / ("corvane-makefile-bench-" + std::to_string(getpid()));
    fs::create_directories(dir);
    UseKit(dir);
    // The make command further down names scan.mk without a folder, and its recipes run from here
    // too.
    fs::current_path(dir);

    Project project = MakeProject(dir, files);
    auto messages = std::make_shared<corvane::RecordingMessageSink>();
    // Messages are collected instead of shown, so the check after the timed saves can tell whether
    // one reported a problem.
    corvane::SetMessageSink(messages);
    corvane::InstallMakefileGenerator();
    const double save = MedianSeconds([&] {
        // Set again for every repeat, so that each one starts from a modified project. If it is
        // still set after the last repeat, the save counts as failed.
        project.ProjectModified = true;
        project.WriteProjectFile();
        corvane::GenerateMakefile(project, corvane::DependencyRescan::All);
    });
    if (!messages->Messages().empty() || project.ProjectModified) {
        std::fprintf(stderr, "the save failed: %s\n",
                     messages->Messages().empty() ? "" : messages->Messages()[0].c_str());
        return 1;
    }
    std::ifstream makefile(dir / "Makefile.e");
    const std::string text((std::istreambuf_iterator<char>(makefile)), {});
    size_t rules = 0;
    // Counts the compile recipes by their common ending. Moving on by one character keeps find
    // from returning the same match for ever. The count is only printed.
    for (size_t at = 0; (at = text.find(" -c -o $@ $<\n", at)) != std::string::npos; ++at) ++rules;

    // The result is dropped, since only the time matters here.
    const double oneAtATime = MedianSeconds([&] { corvane::ComposeMakefile(project, nullptr, 1); });

    // One source changed after the Makefile was written (a second ahead, so
    // every repeat finds it newer than the Makefile of the one before).
    const fs::path changed = dir / SourceName(files / 2);
    fs::last_write_time(changed, fs::file_time_type::clock::now() + std::chrono::seconds(1));
    // Holds the answer of the last repeat. It has to end up false, as the source is newer than the
    // Makefile each time.
    bool current = true;
    const double afterOneChange = MedianSeconds([&] {
        current = corvane::IsMakefileCurrent(project);
        corvane::GenerateMakefile(project);
    });
    // Scans the same file that was changed above, so both sides of the ratio deal with one source.
    const double oneScan = MedianSeconds([&] {
        corvane::RunDependencyScan(
            corvane::MakeDependencyScanCommand(project, project.sourceFiles[files / 2],
                                               corvane::SourceLanguage::C),
            project.directory);
    });
    // The changed source carries a time one second ahead. Waiting 1.1 seconds lets the clock pass
    // it, so the Makefile generated next is newer than every source and the check after it sees
    // nothing to do.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    corvane::GenerateMakefile(project);
    bool unchangedCurrent = false;
    const double check =
        MedianSeconds([&] { unchangedCurrent = corvane::IsMakefileCurrent(project); });
    // The changed project must have been found out of date and the unchanged one current.
    // Otherwise the times above would belong to the wrong case, so no figures are printed.
    if (current || !unchangedCurrent) {
        std::fprintf(stderr, "the Makefile's freshness was misjudged\n");
        return 1;
    }

    WriteScanMakefile(project, dir / "scan.mk");
    // Make gets as many jobs as the scan pool's default, which keeps the comparison even. The
    // dependency lists it prints are dropped.
    const std::string make =
        "make -s -j" + std::to_string(processors) + " -f scan.mk all > /dev/null";
    const double viaMake = MedianSeconds([&] {
        if (std::system(make.c_str()) != 0) std::fprintf(stderr, "make failed\n");
    });

    std::printf("files: %d, processors: %u, median of %d runs\n", files, processors, kRepeats);
    std::printf("full scan (Makefile, %zu rules):    %.3f s\n", rules, save);
    std::printf("make -j%u, the same -MM commands:   %.3f s\n", processors, viaMake);
    std::printf("ratio full scan / make:             %.2f (goal <= 1.3)\n", save / viaMake);
    std::printf("the scans one at a time:            %.3f s\n", oneAtATime);
    std::printf("one source changed: check + regen:  %.3f s\n", afterOneChange);
    std::printf("one dependency scan of one file:    %.3f s\n", oneScan);
    std::printf("ratio regen / one scan:             %.2f (goal <= 3)\n", afterOneChange / oneScan);
    std::printf("nothing changed: the check:         %.3f s\n", check);

    // Leaves the scratch folder before it is removed.
    fs::current_path("/");
    fs::remove_all(dir);
    // Missing a goal returns 3, apart from the 1 used for failures. A save of 2.4 s against 2.0 s
    // for make gives 1.2, and 0.25 s against a scan of 0.1 s gives 2.5, so that run returns 0.
    return save / viaMake <= 1.3 && afterOneChange / oneScan <= 3 ? 0 : 3;
}
