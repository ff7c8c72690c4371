// The build commands and `corvane --build` on the examples, with the real
// Makefile generator, make and the toolchain kit.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "builder/build_commands.h"
#include "builder/build_monitor.h"
#include "builder/build_test_support.h"
#include "builder/headless_cli_support.h"
#include "builder/line_navigation.h"
#include "builder/makefile_generator.h"
#include "common/show_message.h"
#include "common/ui_bridge.h"
#include "support/test_environment.h"
#include "support/wait_until.h"
#include "toolchain/kit_test_support.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using test::CliRun;
using test::Corvane;
using test::Lines;
using test::ReplaceInFile;

// Counts line ends, so for a file that ends in one the result is also the number of its last line.
// The syntax error test uses this to find the line it has just appended.
int LineCount(const fs::path& file) {
    const std::string text = test::ReadFileBytes(file);
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// A C file that keeps the compiler busy for many seconds.
void WriteSlowSource(const fs::path& file) {
    // Replaces the file with 120 functions of 60 loops each, 7200 in all. For f = 2 and i = 3 the
    // line is "for (int i3 = 0; i3 < a[3]; ++i3) sink += a[i3] * 5;". The volatile sink keeps the
    // optimiser from dropping the loops, so a higher level means more work and not less.
    std::ofstream out(file);
    out << "volatile int sink;\n";
    for (int f = 0; f < 120; ++f) {
        out << "void f" << f << "(int *a) {\n";
        for (int i = 0; i < 60; ++i)
            out << "  for (int i" << i << " = 0; i" << i << " < a[" << i << "]; ++i" << i
                << ") sink += a[i" << i << "] * " << i + f << ";\n";
        out << "}\n";
    }
}

// Serves two ways of building the same copied example: Open gives BuildCommands inside the test
// process, with a pane to inspect, while Corvane runs the built program as a separate process. The
// installed generator, the sink and the kept working directory concern only the first.
class BuildE2e : public testing::Test {
  protected:
    void SetUp() override {
        test::kit::UseKit();
        InstallMakefileGenerator();
        previousDir_ = fs::current_path();
        previousSink_ = SetMessageSink(sink_);
    }
    // The commands are destroyed before the sink and the generator they may use are taken away.
    // Both of those are global and would otherwise reach into the next test.
    void TearDown() override {
        commands_.reset();
        SetMessageSink(previousSink_);
        SetMakefileGenerator(nullptr);
        fs::current_path(previousDir_);
    }

    // Canonical, so that paths compared as text, such as the target of a diagnostic, hold no
    // symbolic links.
    fs::path Copy(const std::string& example) {
        return fs::canonical(test::kit::CopyExample(example, temp_));
    }
    // Opens the project for the in-process build commands.
    BuildCommands& Open(const fs::path& epj) {
        // The project file is read here, so edits to the .epj must come before Open. The check is
        // an EXPECT because ASSERT returns without a value, which a function returning a reference
        // cannot do. No Makefile check is passed, so the default one is at work, unlike in
        // BuildCommandsTest.
        EXPECT_TRUE(project_.ProjectOpen(epj.string()));
        host_.project = &project_;
        commands_ = std::make_unique<BuildCommands>(host_, bridge_, pane_, jobs_);
        return *commands_;
    }
    // The pane line that holds text, or "".
    std::string PaneLineWith(const std::string& text) {
        // Lines drops the line ends, so one is put back; the result can then be looked up as a
        // whole line in the pane or in the program's output. The first match wins.
        for (const auto& line : Lines(pane_->PlainText()))
            if (line.find(text) != std::string::npos) return line + "\n";
        return "";
    }

    test::TempDir temp_;
    fs::path previousDir_;
    std::shared_ptr<RecordingMessageSink> sink_ = std::make_shared<RecordingMessageSink>();
    std::shared_ptr<MessageSink> previousSink_;
    Project project_;
    test::FakeBuildHost host_;
    DirectUiBridge bridge_;
    ImmediateJobs jobs_;
    std::shared_ptr<test::RecordingPane> pane_ = std::make_shared<test::RecordingPane>();
    std::unique_ptr<BuildCommands> commands_;
};

TEST_F(BuildE2e, HeadlessBuildOfTheKestrelExample) {
    const fs::path dir = Copy("kestrel-blinky");
    const CliRun run = Corvane(dir, "kestrel-blinky.esl");
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_TRUE(fs::exists(dir / "output/kestrel-blinky.elf"));
    EXPECT_TRUE(fs::exists(dir / "Makefile.e"));
    const auto lines = Lines(run.out);
    // Start line, command, at least one line from make, and the completed line. The check also
    // guards the indexing below.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], " --- Build Command Start --- ");
    EXPECT_EQ(lines[1], "/bin/make -f Makefile.e all  ");
    EXPECT_EQ(lines.back(), " --- Build Command Completed --- ");
    EXPECT_NE(run.out.find("kestrel-elf-gcc -g  -Wall     -c -o obj/main.o main.c\n"),
              std::string::npos);
    EXPECT_EQ(run.out.find('\033'), std::string::npos);  // no colour off a terminal
    EXPECT_EQ(run.err, "");

    // Deleting the Makefile by hand: the next build writes it again first.
    fs::remove(dir / "Makefile.e");
    const CliRun again = Corvane(dir, "kestrel-blinky.esl --goal binary");
    EXPECT_EQ(again.status, 0) << again.out << again.err;
    EXPECT_TRUE(fs::exists(dir / "Makefile.e"));
    // The binary goal adds .bin to the full name of the firmware file rather than replacing .elf.
    EXPECT_GT(fs::file_size(dir / "output/kestrel-blinky.elf.bin"), 0u);
}

TEST_F(BuildE2e, SyntaxErrorIsARedLineThatLeadsToItsSourceLine) {
    const fs::path dir = Copy("kestrel-blinky");
    // The unnamed stream is closed at the end of this statement, so the line is on disk before
    // LineCount reads the file.
    std::ofstream(dir / "uart.c", std::ios::app) << "int broken(void) { return 1 }\n";
    const int errorLine = LineCount(dir / "uart.c");
    BuildCommands& commands = Open(dir / "kestrel-blinky.epj");
    ASSERT_TRUE(commands.Run(BuildGoal::Build));
    commands.WaitForMonitor();
    EXPECT_EQ(host_.runner.ExitStatus(), 2);  // make's status; the IDE does not judge it

    const std::string line = PaneLineWith("uart.c:" + std::to_string(errorLine) + ":");
    // A search from the end limited to position 0 means "starts with". The pane puts " ! " in
    // front of the compiler's own text, and DiagnosticTarget has to see past it.
    ASSERT_EQ(line.rfind(" ! uart.c:", 0), 0u) << pane_->PlainText();
    EXPECT_NE(line.find("error"), std::string::npos);
    EXPECT_EQ(pane_->StyleOf(line)->colour, kRedText);
    // Column 28 is right after "return 1", where the ';' is missing.
    EXPECT_EQ(DiagnosticTarget(line, dir.string()),
              (SourceLocation{(dir / "uart.c").string(), errorLine, 28}));

    // The separate process must fail with make's own status and print the very same line, mark
    // included. The failed build left no object for uart.c, so it is compiled again.
    const CliRun run = Corvane(dir, "kestrel-blinky.esl");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.out.find(line), std::string::npos);
}

TEST_F(BuildE2e, WarningIsABrownLine) {
    const fs::path dir = Copy("kestrel-blinky");
    // The example compiles with -Wall, which is what reports the unused variable. The line gets
    // the same " ! " mark as an error, and only the colour tells them apart.
    std::ofstream(dir / "uart.c", std::ios::app) << "int quiet(void) { int unused; return 0; }\n";
    BuildCommands& commands = Open(dir / "kestrel-blinky.epj");
    ASSERT_TRUE(commands.Run(BuildGoal::Build));
    commands.WaitForMonitor();
    EXPECT_EQ(host_.runner.ExitStatus(), 0);
    const std::string line = PaneLineWith("warning: unused variable");
    ASSERT_EQ(line.rfind(" ! uart.c:", 0), 0u) << pane_->PlainText();
    EXPECT_EQ(pane_->StyleOf(line)->colour, kBrownText);
}

TEST_F(BuildE2e, StopEndsMakeAndEveryCompilerItStarted) {
    const fs::path dir = Copy("kestrel-blinky");
    WriteSlowSource(dir / "main.c");
    WriteSlowSource(dir / "uart.c");
    // Two slow sources and -j2 put two compilers to work side by side, and level 2 keeps them
    // there longer. The edits come before Open, which reads the file.
    ReplaceInFile(dir / "kestrel-blinky.epj", "OPT_LEVEL=0", "OPT_LEVEL=2");
    ReplaceInFile(dir / "kestrel-blinky.epj", "Options=\n", "Options=-j2\n");
    BuildCommands& commands = Open(dir / "kestrel-blinky.epj");
    ASSERT_TRUE(commands.Run(BuildGoal::Build));
    // Stopping before both compilers run would leave the case under test unproven: that processes
    // further down than make are ended too.
    ASSERT_TRUE(test::WaitUntil([&] { return test::kit::ProcessesIn(dir, "cc1").size() >= 2; },
                                "two compilers at work"))
        << pane_->PlainText();
    ASSERT_EQ(test::kit::ProcessesIn(dir, "cc1").size(), 2u) << pane_->PlainText();
    commands.Stop();
    commands.WaitForMonitor();
    EXPECT_TRUE(test::kit::NoProcessesLeftIn(dir, "cc1"));
    EXPECT_TRUE(test::kit::NoProcessesLeftIn(dir, "make"));
    EXPECT_EQ(host_.runner.ExitStatus(), kStoppedExitStatus);
    const std::string text = pane_->PlainText();
    // A missing stopped line gives npos, the largest value, so this fails for it as well as for
    // the wrong order.
    EXPECT_LT(text.find(kBuildStoppedLine), text.find(kBuildCompletedLine));
}

TEST_F(BuildE2e, HeadlessBuildEndsItsBuildWhenTerminated) {
    const fs::path dir = Copy("kestrel-blinky");
    WriteSlowSource(dir / "main.c");
    ReplaceInFile(dir / "kestrel-blinky.epj", "OPT_LEVEL=0", "OPT_LEVEL=2");
    // env replaces itself with the program it starts, so the process that gets the signal below is
    // corvane and not a wrapper around it.
    test::kit::PipeSession corvane(
        dir, {"env", "-u", "DISPLAY", CORVANE_BIN_DIR "/corvane", "--build", "kestrel-blinky.esl"});
    ASSERT_TRUE(corvane.started());
    // The compiler of the build, not of the dependency scan before it.
    const auto compiling = [&] {
        return !test::kit::ProcessesIn(dir, "make").empty() &&
               !test::kit::ProcessesIn(dir, "cc1").empty();
    };
    ASSERT_TRUE(test::WaitUntil(compiling, "make running a compiler")) << corvane.Drain(100);
    kill(corvane.pid(), SIGTERM);
    // A normal exit with the stop status: corvane handles the signal, ends its build and then
    // leaves, instead of dying of SIGTERM with make still running.
    EXPECT_EQ(corvane.Wait(), kStoppedExitStatus);
    EXPECT_TRUE(test::kit::NoProcessesLeftIn(dir, "cc1"));
    EXPECT_TRUE(test::kit::NoProcessesLeftIn(dir, "make"));
    const std::string out = corvane.ReadToEnd();
    // What make says while it is ended may come between the two lines.
    const size_t stopped = out.find(kBuildStoppedLine);
    ASSERT_NE(stopped, std::string::npos) << out;
    // The completed line is searched for after the stopped one and must end the output: its
    // position plus its length is the full size.
    EXPECT_EQ(out.find(kBuildCompletedLine, stopped) + strlen(kBuildCompletedLine), out.size())
        << out;
}

TEST_F(BuildE2e, RebuildOfTheLibraryMakesNoBinary) {
    const fs::path dir = Copy("kestrel-library");
    // The project file is given directly here and the solution further down; the program takes
    // either.
    const CliRun run = Corvane(dir / "mathlib", "mathlib.epj --goal rebuild");
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    const auto lines = Lines(run.out);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], "/bin/make -f Makefile.e clean  && /bin/make -f Makefile.e all  ");
    EXPECT_EQ(run.out.find("binary"), std::string::npos);
    EXPECT_TRUE(fs::exists(dir / "mathlib/output/libmathlib.a")) << run.out;

    // A library has no binary to build.
    const CliRun binary = Corvane(dir / "mathlib", "mathlib.esl --goal binary");
    // 99 is corvane's own refusal, given without a build. A build that ran and failed gives make's
    // status instead, such as 2 for a compile error.
    EXPECT_EQ(binary.status, 99);
    EXPECT_NE(binary.err.find("library"), std::string::npos);
}

TEST_F(BuildE2e, MakefileOptionsReachMake) {
    const fs::path dir = Copy("kestrel-blinky");
    // The line end is part of the search text, so only an entry with no value matches and the new
    // options do not run into existing ones.
    ReplaceInFile(dir / "kestrel-blinky.epj", "Options=\n", "Options=-j2\n");
    const CliRun run = Corvane(dir, "kestrel-blinky.epj --yes");
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    // The options land between the two spaces that end the command when there are none. at(1)
    // throws if the output is too short, where an index would read past the end.
    EXPECT_EQ(Lines(run.out).at(1), "/bin/make -f Makefile.e all -j2 ");
    EXPECT_TRUE(fs::exists(dir / "output/kestrel-blinky.elf"));
}

TEST_F(BuildE2e, CompileFileBuildsOneObject) {
    const fs::path dir = Copy("kestrel-blinky");
    const CliRun run = Corvane(dir, "kestrel-blinky.esl --goal compile=uart.c");
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(Lines(run.out).at(1), "/bin/make -f Makefile.e obj/uart.o  ");
    EXPECT_TRUE(fs::exists(dir / "obj/uart.o"));
    // The copy is fresh and nothing was built before, so a main.o could only come from this run
    // making more than was asked.
    EXPECT_FALSE(fs::exists(dir / "obj/main.o"));

    // A header has no object of its own, so the name is refused before make, and the message names
    // the project.
    const CliRun header = Corvane(dir, "kestrel-blinky.esl --goal compile=board.h");
    EXPECT_EQ(header.status, 99);
    EXPECT_EQ(header.err, "board.h is not a source file of kestrel-blinky\n");
}

}  // namespace
}  // namespace corvane
