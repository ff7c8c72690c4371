// `corvane --build` ended by a signal before make runs: while the solution
// opens and while the Makefile is made. It ends at once with status 99,
// leaves no compiler running and no file behind, and changes no file but
// by a whole save.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "builder/build_test_support.h"
#include "builder/headless_cli_support.h"
#include "project/project_file_format.h"
#include "toolchain/kit_test_support.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

constexpr char kStoppedLines[] =
    "Makefile.e was not written: making it was stopped\n"
    "The build was stopped before make started\n";

// main.c of the example reads slow.h, a named pipe nobody writes to, so its
// dependency scan waits until it is ended.
void ReadAPipeInMain(const fs::path& dir) {
    ASSERT_EQ(::mkfifo((dir / "slow.h").c_str(), 0600), 0);
    test::ReplaceInFile(dir / "main.c", "#include", "#include \"slow.h\"\n#include");
}

// Three hundred more sources before main.c, so the signal comes while the
// scans of many are done or waiting.
void AddManySources(const fs::path& dir) {
    std::string sections;
    for (int i = 0; i < 300; ++i) {
        const std::string name = "f" + std::to_string(i) + ".c";
        test::WriteFileBytes(dir / name, "int f" + std::to_string(i) + ";\n");
        sections += "[SourceFile]\nName=" + name + "\nUseDefautOptions=true\nFLAGS=\n";
    }
    test::ReplaceInFile(dir / "kestrel-blinky.epj", "[SourceFile]\nName=main.c",
                        sections + "[SourceFile]\nName=main.c");
}

// The project as the earlier format has it, which --yes converts on opening
// (and the conversion makes the Makefile).
void MakeOldFormat(const fs::path& dir) {
    fs::remove(dir / "kestrel-blinky.epj");
    fs::remove(dir / "kestrel-blinky.esl");
    test::WriteFileBytes(dir / "old.epj",
                         "#####\n# Corvane project file\n# Do not edit\n#\n#####\n"
                         "%Item No. 1 : Project name\n[old.epj]\n"
                         "%Item No. 3 : Core\n[kestrel]\n"
                         "%Item No. 4 : Makefile\n[Makefile.e]\n"
                         "%Item No. 5 : Target\n[old.elf]\n"
                         "%Item No. 9 - 1 : Source files\n[main.c]\n");
}

struct StopCase {
    const char* what;
    int signal;
    std::function<void(const fs::path&)> prepare;
    std::vector<std::string> arguments;
    // What the run may leave changed: the files it wrote whole.
    std::function<void(const fs::path&, test::FolderSnapshot&)> expectedChanges;
};

TEST(HeadlessStop, ASignalEndsTheBuildBeforeMakeAtOnceAndLeavesNothingHalf) {
    test::kit::UseKit();
    const StopCase cases[] = {
        {"SIGINT while the Makefile is made",
         SIGINT,
         [](const fs::path&) {},
         {"kestrel-blinky.esl"},
         nullptr},
        {"SIGTERM while the scans of 300 sources run",
         SIGTERM,
         AddManySources,
         {"kestrel-blinky.epj"},
         nullptr},
        {"SIGHUP while the opened project is converted",
         SIGHUP,
         MakeOldFormat,
         {"old.epj", "--yes"},
         [](const fs::path& dir, test::FolderSnapshot& before) {
             // The old file is kept as its backup, and the converted project
             // replaces it whole.
             before["old.001"] = before["old.epj"];
             before["old.esl"] = test::ReadFileBytes(dir / "old.esl");
             Project converted;
             ReadProjectText(test::ReadFileBytes(dir / "old.epj"), converted);
             EXPECT_EQ(converted.sourceFiles, std::vector<SourceFileEntry>{{"main.c"}});
             before["old.epj"] = WriteProjectText(converted);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir temp;
        const fs::path dir = fs::canonical(test::kit::CopyExample("kestrel-blinky", temp));
        ReadAPipeInMain(dir);
        c.prepare(dir);
        test::FolderSnapshot before = test::Snapshot(dir);

        std::vector<std::string> argv{"env", "-u", "DISPLAY", CORVANE_BIN_DIR "/corvane",
                                      "--build"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        test::kit::PipeSession corvane(dir, argv);
        ASSERT_TRUE(corvane.started());
        // The reader comes after the compiler has scanned every source before
        // main.c: 300 runs of it in one case, slow on a busy machine.
        const int pipe = test::OpenPipeOnceRead(dir / "slow.h", std::chrono::minutes(3));
        ASSERT_GE(pipe, 0) << corvane.Drain(1000);
        kill(corvane.pid(), c.signal);
        // Far below the time a scan may take before it is ended.
        EXPECT_EQ(corvane.Wait(), 99);
        ::close(pipe);
        EXPECT_TRUE(test::kit::NoProcessesLeftIn(dir, "cc1"));
        const std::string out = corvane.ReadToEnd();
        EXPECT_NE(out.find(kStoppedLines), std::string::npos) << out;

        if (c.expectedChanges) c.expectedChanges(dir, before);
        EXPECT_EQ(test::Snapshot(dir), before);
    }
}

}  // namespace
}  // namespace corvane
