// Keeping the Makefile in step with the project's files: which changes make
// it stale, and that regenerating it runs again only the dependency scans
// whose files changed while the text stays what a complete scan gives.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <sstream>

#include "build_test_support.h"
#include "builder/dependency_scan.h"
#include "builder/makefile_generator.h"
#include "builder/previous_makefile.h"
#include "makefile_test_support.h"
#include "support/wait_until.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The scans run through a core whose compiler writes the file it scans to a
// log and then runs the kit's osprey compiler.
class MakefileFreshness : public test::MakefileFixture {
  public:
    using MakefileFixture::dir_;

    // Makes these files, and no other, look changed after the Makefile was
    // written, however coarse the file system's clock: every file is set
    // back a minute, the Makefile 20 s, the named files 10 s.
    void Touch(std::initializer_list<std::string> names) {
        const auto now = fs::file_time_type::clock::now();
        for (const auto& entry : fs::recursive_directory_iterator(dir_.path()))
            if (entry.is_regular_file()) fs::last_write_time(entry.path(), now - 60s);
        if (fs::exists(dir_ / "Makefile.e")) fs::last_write_time(dir_ / "Makefile.e", now - 20s);
        for (const auto& name : names) fs::last_write_time(dir_ / name, now - 10s);
    }

  protected:
    void SetUp() override {
        MakefileFixture::SetUp();
        const fs::path bin = tools_.path();
        test::WriteFileBytes(bin / "tally-elf-gcc", "#!/bin/sh\necho \"$2\" >> '" +
                                                        (bin / "scans").string() +
                                                        "'\nexec osprey-elf-gcc \"$@\"\n");
        fs::permissions(bin / "tally-elf-gcc", fs::perms::owner_all);
        oldPath_ = getenv("PATH");
        setenv("PATH", (bin.string() + ":" + oldPath_).c_str(), 1);
        InstallMakefileGenerator();
    }
    void TearDown() override {
        setenv("PATH", oldPath_.c_str(), 1);
        MakefileFixture::TearDown();
    }

    // a.c includes h.h, b.c includes nothing, c.cpp includes h.h; start.S.
    Project ThreeSources() {
        Write("a.c", "#include \"h.h\"\nint a;\n");
        Write("b.c", "int b;\n");
        Write("c.cpp", "#include \"h.h\"\nint c;\n");
        Write("h.h", "#define H 1\n");
        Write("start.S", "\t.text\n");
        Project p = DemoProject("tally");
        p.sourceFiles = {{"a.c"}, {"b.c"}, {"start.S"}, {"c.cpp"}};
        p.headerFiles = {"h.h"};
        return p;
    }

    // The sources scanned since the last call, in any order, one per line.
    std::string TakeScans() {
        std::string scans;
        if (fs::exists(tools_ / "scans")) scans = test::ReadFileBytes(tools_ / "scans");
        fs::remove(tools_ / "scans");
        std::istringstream lines(scans);
        std::vector<std::string> names;
        for (std::string line; std::getline(lines, line);) names.push_back(line);
        std::sort(names.begin(), names.end());
        std::string joined;
        for (const auto& name : names) joined += name + " ";
        return joined;
    }

    test::TempDir tools_;
    std::string oldPath_;
};

TEST_F(MakefileFreshness, OnlyChangedFilesAreScannedAgainAndTheTextIsAsAFullScanGives) {
    struct Step {
        const char* what;
        std::function<void(MakefileFreshness&, Project&)> change;
        bool currentBefore;
        const char* scans;
        DependencyRescan rescan = DependencyRescan::Changed;
    };
    const Step steps[] = {
        {"first generation scans everything", [](auto& f, Project&) { f.Touch({}); }, false,
         "a.c b.c c.cpp "},
        {"nothing changed", [](auto&, Project&) {}, true, ""},
        {"a header changed: its includers", [](auto& f, Project&) { f.Touch({"h.h"}); }, false,
         "a.c c.cpp "},
        {"a source changed", [](auto& f, Project&) { f.Touch({"b.c"}); }, false, "b.c "},
        {"an option the scans do not use", [](auto&, Project& p) { p.optimisationLevel = 2; },
         false, ""},
        {"the C defines: the C sources", [](auto&, Project& p) { p.cDefines = "X=1"; }, false,
         "a.c b.c "},
        {"an include folder: all of them", [](auto&, Project& p) { p.includeDirs = {"inc"}; },
         false, "a.c b.c c.cpp "},
        {"header and its include removed",
         [](auto& f, Project&) {
             fs::remove(f.dir_ / "h.h");
             f.Write("a.c", "int a;\n");
             f.Write("c.cpp", "int c;\n");
             f.Touch({"a.c", "c.cpp"});
         },
         false, "a.c c.cpp "},
        {"a source added",
         [](auto& f, Project& p) {
             f.Write("d.c", "int d;\n");
             f.Touch({"d.c"});
             p.sourceFiles.push_back({"d.c"});
         },
         false, "d.c "},
        {"rebuild scans everything afresh", [](auto&, Project&) {}, true, "a.c b.c c.cpp d.c ",
         DependencyRescan::All},
    };
    Project p = ThreeSources();
    for (const auto& step : steps) {
        step.change(*this, p);
        EXPECT_EQ(IsMakefileCurrent(p), step.currentBefore) << step.what;
        ASSERT_EQ(GenerateMakefile(p, step.rescan), MakefileResult::Written) << step.what;
        EXPECT_EQ(TakeScans(), step.scans) << step.what;
        EXPECT_TRUE(IsMakefileCurrent(p)) << step.what;
        const MakefileText full = ComposeMakefile(p);
        EXPECT_EQ(Read("Makefile.e"), full.text) << step.what;
        TakeScans();
    }
    EXPECT_EQ(Read("Makefile.e").find("h.h"), std::string::npos);
}

TEST_F(MakefileFreshness, MakefileThatNoLongerMatchesIsNotCurrent) {
    struct Case {
        const char* what;
        std::function<void(MakefileFreshness&, Project&)> change;
    };
    const Case cases[] = {
        {"missing", [](auto& f, Project&) { fs::remove(f.dir_ / "Makefile.e"); }},
        {"edited by hand",
         [](auto& f, Project&) { f.Write("Makefile.e", f.Read("Makefile.e") + "# mine\n"); }},
        {"project changed without being marked", [](auto&, Project& p) { p.userCommand = "ls"; }},
        {"listed header changed", [](auto& f, Project&) { f.Touch({"h.h"}); }},
        {"a prerequisite is gone", [](auto& f, Project&) { fs::remove(f.dir_ / "h.h"); }},
        {"a source is gone", [](auto& f, Project&) { fs::remove(f.dir_ / "b.c"); }},
        {"a library name that cannot be linked",
         [](auto&, Project& p) { p.libraryFiles = {"m.a"}; }},
    };
    for (const auto& c : cases) {
        Project p = ThreeSources();
        Touch({});
        ASSERT_EQ(GenerateMakefile(p), MakefileResult::Written) << c.what;
        ASSERT_TRUE(IsMakefileCurrent(p)) << c.what;
        c.change(*this, p);
        EXPECT_FALSE(IsMakefileCurrent(p)) << c.what;
    }
    EXPECT_TRUE(messages_->Messages().empty());
}

TEST_F(MakefileFreshness, AnAssemblerSourceNeedsNoNewMakefile) {
    Project p = ThreeSources();
    Touch({});
    ASSERT_EQ(GenerateMakefile(p), MakefileResult::Written);
    Touch({"start.S"});
    EXPECT_TRUE(IsMakefileCurrent(p));
}

// A pipe or device among the files would keep the compiler reading for
// ever: a source that is one is not scanned, and a scan that does not end is
// ended after its time.
TEST_F(MakefileFreshness, ScansOfSpecialFilesEnd) {
    Project p = ThreeSources();
    ASSERT_EQ(::mkfifo((dir_ / "pipe.c").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir_ / "zero.c");
    for (const char* name : {"pipe.c", "zero.c"}) {
        const auto scan =
            RunDependencyScan(MakeDependencyScanCommand(p, {name}, SourceLanguage::C), p.directory);
        EXPECT_EQ(scan.exitCode, 99) << name;
        EXPECT_EQ(scan.errors, std::string(name) + ": not a regular file\n");
    }
    ASSERT_EQ(::mkfifo((dir_ / "pipe.h").c_str(), 0600), 0);
    Write("reads_pipe.c", "#include \"pipe.h\"\n");
    const auto scan = RunDependencyScan(
        MakeDependencyScanCommand(p, {"reads_pipe.c"}, SourceLanguage::C), p.directory, 300ms);
    EXPECT_EQ(scan.exitCode, 99);
    EXPECT_EQ(scan.errors, "reads_pipe.c: no result after 0 seconds; the scan was ended\n");
    EXPECT_TRUE(test::kit::NoProcessesLeftIn(dir_.path(), "cc1"));
}

// Stopped from another thread, a generation ends the scan that waits for
// ever, with the compiler it started, and leaves the Makefile unwritten.
TEST_F(MakefileFreshness, AStoppedGenerationEndsItsScansAndWritesNothing) {
    Project p = ThreeSources();
    ASSERT_EQ(::mkfifo((dir_ / "pipe.h").c_str(), 0600), 0);
    Write("reads_pipe.c", "#include \"pipe.h\"\n");
    p.sourceFiles.insert(p.sourceFiles.begin(), {"reads_pipe.c"});
    ScanStop stop{false};
    auto generation = std::async(std::launch::async,
                                 [&] { return GenerateMakefile(p, DependencyRescan::All, &stop); });
    const int pipe = test::OpenPipeOnceRead(dir_ / "pipe.h");
    ASSERT_GE(pipe, 0);
    stop.store(true);
    // Far below the scan's own time limit.
    ASSERT_EQ(generation.wait_for(test::kEventDeadline), std::future_status::ready);
    EXPECT_EQ(generation.get(), MakefileResult::NotMade);
    ::close(pipe);
    EXPECT_TRUE(test::kit::NoProcessesLeftIn(dir_.path(), "cc1"));
    EXPECT_FALSE(fs::exists(dir_ / "Makefile.e"));
    EXPECT_TRUE(p.ProjectModified);
    EXPECT_EQ(messages_->Messages(),
              std::vector<std::string>{"Makefile.e was not written: making it was stopped"});
}

TEST(PreviousMakefile, ScanOutputsOfTheDocumentedExample) {
    const std::string golden = test::BuildGolden("osprey_demo_elf.Makefile.e");
    EXPECT_EQ(ScanOutputsOf(golden),
              (std::map<std::string, std::string>{{"main.c", "main.o: main.c inc/board.h\n"}}));
    // A file not laid out as the generator writes it gives nothing.
    for (const std::string& foreign :
         {std::string("all:\n\tcc main.c\n"), golden.substr(0, golden.size() - 2),
          // Found by the fuzzer: a text that ends right after "SRC\t=".
          std::string("#=\n$(HEX) : $(TARGET)\n\tlink.ld\nSRC\t="),
          golden + "$(OBJDIR)extra.o: extra.c\n\t$(CC) -c\n\n"})
        EXPECT_TRUE(ScanOutputsOf(foreign).empty()) << foreign;
}

}  // namespace
}  // namespace corvane
