#include "builder/build_commands.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>

#include "builder/build_monitor.h"
#include "builder/build_test_support.h"
#include "builder/makefile_generator.h"
#include "common/show_message.h"
#include "common/ui_bridge.h"
#include "support/test_environment.h"
#include "support/wait_until.h"
#include "toolchain/kit_test_support.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using test::FakeBuildHost;
using test::RecordingPane;

// make runs the real /bin/make on a Makefile written by the test; the
// Makefile generator is a counter that writes the same Makefile.
class BuildCommandsTest : public testing::Test {
  protected:
    // The folder is made canonical because make prints its resolved path through $(CURDIR), and
    // the tests compare that with dir_ as text.
    void SetUp() override {
        previousDir_ = fs::current_path();
        sink_ = std::make_shared<RecordingMessageSink>();
        previousSink_ = SetMessageSink(sink_);
        dir_ = fs::canonical(temp_.path());
        project_ = test::MakeTestProject(dir_, "demo");
        host_.project = &project_;
        WriteMakefile(
            "all:\n\t@echo all in $(CURDIR)\n"
            "clean:\n\t@echo clean\n"
            "binary:\n\t@echo binary\n"
            "output/demo.elf:\n\t@touch $@\n");
    }
    // The commands go first, while the host, bridge, pane and sink they may still use are in
    // place. The sink and the working directory belong to the whole process, so both are put back
    // for the next test.
    void TearDown() override {
        commands_.reset();
        SetMessageSink(previousSink_);
        fs::current_path(previousDir_);
    }

    // Keeps the text as well as writing it, so that a regeneration during the test puts back the
    // same recipes and only the counter shows that it happened.
    void WriteMakefile(const std::string& text) {
        makefileText_ = text;
        test::WriteFileBytes(dir_ / "Makefile.e", text);
    }
    // Made on first use and then kept, so LastMakeCommand and the running state carry over between
    // calls in one test. The check reads makefileCurrent_ through this each time it is asked, so a
    // test may change the answer after the object exists.
    BuildCommands& Commands() {
        if (!commands_)
            commands_ = std::make_unique<BuildCommands>(
                host_, bridge_, pane_, jobs_, [this](const Project&) { return makefileCurrent_; });
        return *commands_;
    }
    // Runs the command and waits for its monitor.
    bool RunToEnd(BuildGoal goal) {
        // The result says only whether make was started. A make that started and then failed still
        // gives true; its status is in host_.runner.ExitStatus().
        const bool started = Commands().Run(goal);
        Commands().WaitForMonitor();
        return started;
    }

    test::TempDir temp_;
    fs::path dir_;
    fs::path previousDir_;
    std::shared_ptr<RecordingMessageSink> sink_;
    std::shared_ptr<MessageSink> previousSink_;
    Project project_;
    FakeBuildHost host_;
    DirectUiBridge bridge_;
    ImmediateJobs jobs_;
    std::shared_ptr<RecordingPane> pane_ = std::make_shared<RecordingPane>();
    // Declared after the host, bridge, jobs and pane it is built from, so it would also be
    // destroyed before them.
    std::unique_ptr<BuildCommands> commands_;
    std::string makefileText_;
    bool makefileCurrent_ = true;  // what the Makefile check answers
    int generated_ = 0;
    MakefileResult generatorResult_ = MakefileResult::Written;
    // Stands for the generator in this fixture. Any result but Written leaves Makefile.e as it was
    // and marks the project modified. On success it does not touch ProjectModified, so a test that
    // finds the flag cleared has seen the build commands do it.
    test::GeneratorScope generator_{[this](Project& p, DependencyRescan) {
        ++generated_;
        if (generatorResult_ != MakefileResult::Written) {
            p.ProjectModified = true;
            return generatorResult_;
        }
        test::WriteFileBytes(dir_ / "Makefile.e", makefileText_);
        return MakefileResult::Written;
    }};
};

TEST_F(BuildCommandsTest, BuildRunsMakeInTheProjectDirectory) {
    // The root folder is not the project's, so the build finds Makefile.e and prints dir_ only if
    // make is given its own working directory.
    fs::current_path("/");
    ASSERT_TRUE(RunToEnd(BuildGoal::Build));
    // The command ends in two spaces because the make options stand between them and are empty
    // here; with -j2 the same command ends in "all -j2 ".
    EXPECT_EQ(pane_->PlainText(), std::string(kBuildStartLine) +
                                      "/bin/make -f Makefile.e all  \n"
                                      "all in " +
                                      dir_.string() + "\n" + kBuildCompletedLine);
    EXPECT_EQ(pane_->StyleOf("Build Command Start"),
              (TextStyle{kBlueText, false, kPaneHalfPoints}));
    EXPECT_EQ(pane_->StyleOf("/bin/make -f"), (TextStyle{kBlueText, true, kPaneHalfPoints}));
    // make got its folder as a spawn setting; the IDE's own stays.
    EXPECT_EQ(fs::current_path(), "/");
    // The recipe of all creates no folders, so make is not what puts these two there.
    EXPECT_TRUE(fs::is_directory(dir_ / "obj"));
    EXPECT_TRUE(fs::is_directory(dir_ / "output"));
    EXPECT_EQ(host_.paneShown, 1);
    EXPECT_EQ(host_.saveAllCalls, 1);
    // The project is unmodified and its Makefile is present and current, so there is no reason to
    // generate.
    EXPECT_EQ(generated_, 0);
    EXPECT_EQ(host_.runner.ExitStatus(), 0);
    EXPECT_FALSE(Commands().IsBuildRunning());
}

TEST_F(BuildCommandsTest, ModifiedProjectOrMissingMakefileIsSavedBeforeMake) {
    // The first row has no reason to regenerate and each later row has exactly one: a modified
    // project, a missing Makefile, or one that the check calls out of date.
    struct Case {
        bool modified;
        bool makefileThere;
        bool makefileCurrent;
        int expectedGenerations;
    };
    // The rows share one folder and depend on their order. The third removes Makefile.e and its
    // build writes it again, so the fourth has a file that is there but not current.
    for (const Case c : {Case{false, true, true, 0}, Case{true, true, true, 1},
                         Case{false, false, true, 1}, Case{false, true, false, 1}}) {
        generated_ = 0;
        project_.ProjectModified = c.modified;
        makefileCurrent_ = c.makefileCurrent;
        if (!c.makefileThere) fs::remove(dir_ / "Makefile.e");
        ASSERT_TRUE(RunToEnd(BuildGoal::Build));
        EXPECT_EQ(generated_, c.expectedGenerations)
            << c.modified << c.makefileThere << c.makefileCurrent;
        EXPECT_FALSE(project_.ProjectModified);
        EXPECT_NE(pane_->PlainText().find("all in "), std::string::npos);
    }
}

TEST_F(BuildCommandsTest, RebuildRegeneratesAndAsksForTheBinaryOfAnExecutableOnly) {
    ASSERT_TRUE(RunToEnd(BuildGoal::Rebuild));
    EXPECT_EQ(generated_, 1);
    // Two makes joined by && keep the order fixed: nothing is built until clean has finished, and
    // nothing at all if clean fails. With both goals in one make, a parallel run could mix them.
    EXPECT_EQ(Commands().LastMakeCommand(),
              "/bin/make -f Makefile.e clean  && /bin/make -f Makefile.e all binary  ");
    EXPECT_NE(pane_->PlainText().find("\nclean\nall in " + dir_.string() + "\nbinary\n"),
              std::string::npos);

    project_.executable = false;
    ASSERT_TRUE(RunToEnd(BuildGoal::Rebuild));
    EXPECT_EQ(generated_, 2);
    EXPECT_EQ(Commands().LastMakeCommand(),
              "/bin/make -f Makefile.e clean  && /bin/make -f Makefile.e all  ");
    // The first rebuild printed "binary" to this same pane, so this holds only if a new run
    // empties the pane first.
    EXPECT_EQ(pane_->PlainText().find("binary"), std::string::npos);
}

// make never runs on a Makefile that was not made for the project; a source
// whose scan fails still builds on the Makefile as it was, so the compiler
// shows the error.
TEST_F(BuildCommandsTest, MakefileThatCouldNotBeMadeStopsTheBuild) {
    struct Case {
        MakefileResult result;
        bool makefileFits;
        bool started;
    };
    // NotMade refuses even a Makefile that fits the project. ScanFailed depends on the file: with
    // the text ComposeMakefile gives for this project make starts, with the fixture's own text it
    // does not. Only the start is checked, not how make ends.
    for (const Case c :
         {Case{MakefileResult::NotMade, true, false}, Case{MakefileResult::ScanFailed, true, true},
          Case{MakefileResult::ScanFailed, false, false}}) {
        pane_->runs.clear();
        generatorResult_ = c.result;
        project_.ProjectModified = true;
        // The test's own Makefile is not one the generator would write.
        test::WriteFileBytes(dir_ / "Makefile.e",
                             c.makefileFits ? ComposeMakefile(project_).text : makefileText_);
        EXPECT_EQ(RunToEnd(BuildGoal::Build), c.started) << static_cast<int>(c.result);
        // Building on the old Makefile does not count as saving, so the project stays modified in
        // all three cases.
        EXPECT_TRUE(project_.ProjectModified);
    }
}

// Saving comes before anything visible: after a cancel the pane is not even cleared, so the output
// of an earlier build would stay readable.
TEST_F(BuildCommandsTest, CancelledSavePromptStartsNothing) {
    host_.saveAllResult = false;
    EXPECT_FALSE(RunToEnd(BuildGoal::Build));
    EXPECT_EQ(pane_->clears, 0);
    EXPECT_TRUE(pane_->runs.empty());
    EXPECT_FALSE(host_.runner.IsRunning());
}

TEST_F(BuildCommandsTest, ShellThatCannotStartIsReported) {
    // The root is put in front of /bin/make and does not exist here, which makes the start itself
    // fail rather than make.
    host_.root = (dir_ / "no-such-root").string();
    EXPECT_FALSE(RunToEnd(BuildGoal::Build));
    EXPECT_TRUE(Commands().LastStartFailed());
    EXPECT_EQ(sink_->Messages(), std::vector<std::string>{" Failed to make process"});
    // The start line and the command are shown before the start is tried, so the user sees what
    // failed. The line break after the command is absent here, unlike in a run that started.
    EXPECT_EQ(pane_->PlainText(),
              std::string(kBuildStartLine) + host_.root + "/bin/make -f Makefile.e all  ");
}

TEST_F(BuildCommandsTest, CommandsAreEnabledByTheFrameState) {
    project_.sourceFiles = {{"main.c"}, {"sub/uart.c"}};
    struct Case {
        bool projectActive, debugging, busyRunner, library;
        std::optional<std::string> title;
        BuildGoal goal;
        bool expected;
    };
    // Each row sets the whole state, so no row depends on the one before. A title matches a source
    // by its full relative name after the " *" of an unsaved document is dropped: "main.c *"
    // matches main.c, but "uart.c" does not match sub/uart.c.
    const Case cases[] = {
        {true, false, false, false, {}, BuildGoal::Build, true},
        {false, false, false, false, {}, BuildGoal::Build, false},
        {true, true, false, false, {}, BuildGoal::Clean, false},
        {true, false, true, false, {}, BuildGoal::Hex, false},
        {true, false, false, true, {}, BuildGoal::Binary, false},
        {true, false, false, true, {}, BuildGoal::Rebuild, true},
        {true, false, false, false, {"main.c *"}, BuildGoal::CompileFile, true},
        {true, false, false, false, {"sub/uart.c"}, BuildGoal::CompileFile, true},
        {true, false, false, false, {"uart.c"}, BuildGoal::CompileFile, false},
        {true, false, false, false, {"board.h"}, BuildGoal::CompileFile, false},
        {true, false, false, false, {}, BuildGoal::CompileFile, false},
    };
    for (const auto& c : cases) {
        host_.project = c.projectActive ? &project_ : nullptr;
        host_.debugging = c.debugging;
        project_.executable = !c.library;
        host_.sourceTitle = c.title;
        // Any program in the shared runner counts as busy, not just a build; a plain sleep is
        // enough to disable the commands.
        if (c.busyRunner) {
            ASSERT_TRUE(host_.runner.Start("sleep 5"));
        }
        EXPECT_EQ(Commands().CanRun(c.goal), c.expected) << c.title.value_or("") << c.busyRunner;
        // Runs for every row, so the next one starts with an idle runner.
        host_.runner.Stop(kStoppedExitStatus);
    }
}

// The object's name drops both the source's folder and the unsaved mark: "sub/uart.c *" becomes
// obj/uart.o.
TEST_F(BuildCommandsTest, CompileFileMakesTheObjectOfTheActiveDocument) {
    project_.sourceFiles = {{"sub/uart.c"}};
    host_.sourceTitle = "sub/uart.c *";
    WriteMakefile("obj/uart.o:\n\t@echo compiled $@\n");
    ASSERT_TRUE(RunToEnd(BuildGoal::CompileFile));
    EXPECT_EQ(Commands().LastMakeCommand(), "/bin/make -f Makefile.e obj/uart.o  ");
    EXPECT_NE(pane_->PlainText().find("\ncompiled obj/uart.o\n"), std::string::npos);
}

TEST_F(BuildCommandsTest, StopEndsMakeAndEverythingItStarted) {
    // One sleep in the background and one in front give make's shell two children, so ending make
    // alone would leave processes behind.
    WriteMakefile("all:\n\tsleep 30 & sleep 31\n");
    // Run is called directly because RunToEnd would wait for the sleeps to finish by themselves.
    ASSERT_TRUE(Commands().Run(BuildGoal::Build));
    ASSERT_TRUE(test::WaitUntil([&] { return test::kit::ProcessesIn(dir_, "sleep").size() >= 2; },
                                "both sleeps make starts"));
    ASSERT_EQ(test::kit::ProcessesIn(dir_, "sleep").size(), 2u);
    EXPECT_TRUE(Commands().CanStop());
    Commands().Stop();
    Commands().WaitForMonitor();
    // The status is the one reserved for a stop, whatever make or its shell returned while being
    // ended.
    EXPECT_EQ(host_.runner.ExitStatus(), kStoppedExitStatus);
    EXPECT_TRUE(test::kit::NoProcessesLeftIn(dir_, "sleep"));
    EXPECT_TRUE(test::kit::NoProcessesLeftIn(dir_, "make"));
    const std::string text = pane_->PlainText();
    const size_t stopped = text.find(kBuildStoppedLine);
    ASSERT_NE(stopped, std::string::npos);
    // A stopped build still closes with the completed line, so that line marks the end of a build
    // and not its success.
    EXPECT_EQ(text.substr(text.size() - strlen(kBuildCompletedLine)), kBuildCompletedLine);
    EXPECT_EQ(pane_->StyleOf("Stopped"), (TextStyle{kRedText, false, kPaneHalfPoints}));
    EXPECT_FALSE(Commands().CanStop());
}

// The sleep is started on the host's runner without going through BuildCommands. A running program
// is therefore not enough for CanStop; it must be a build that these commands started.
TEST_F(BuildCommandsTest, StopLeavesAProgramOfFindInFilesAlone) {
    ASSERT_TRUE(host_.runner.Start("sleep 5"));
    EXPECT_FALSE(Commands().CanStop());
    Commands().Stop();
    EXPECT_TRUE(host_.runner.IsRunning());
    EXPECT_TRUE(pane_->runs.empty());
    // Stop left the sleep running, so the test has to end it itself.
    host_.runner.Stop(kStoppedExitStatus);
}

TEST_F(BuildCommandsTest, WritesTheBuildLogWhenThePreferenceIsOn) {
    host_.writeLog = true;
    ASSERT_TRUE(RunToEnd(BuildGoal::Build));
    EXPECT_EQ(test::ReadFileBytes(dir_ / kBuildLogName), pane_->PlainText());
    host_.writeLog = false;
    // The log of the first build has to go, or its presence would say nothing about the second.
    fs::remove(dir_ / kBuildLogName);
    ASSERT_TRUE(RunToEnd(BuildGoal::Build));
    EXPECT_FALSE(fs::exists(dir_ / kBuildLogName));
}

// All the conditions hold: the project is unmodified, Makefile.e is there and current, and the
// target exists. The callback then runs inside the call, which is why a plain int is read with no
// wait, and the empty make command shows that no build took place.
TEST_F(BuildCommandsTest, DebuggingStartsAtOnceWhenTheTargetIsUpToDate) {
    fs::create_directories(dir_ / "output");
    test::WriteFileBytes(dir_ / "output/demo.elf", "elf");
    int started = 0;
    Commands().BuildBeforeDebugging([&] { ++started; });
    EXPECT_EQ(started, 1);
    EXPECT_EQ(Commands().LastMakeCommand(), "");
    EXPECT_TRUE(sink_->Messages().empty());
}

// A modified project alone is enough to ask. After No the callback is dropped, no make command is
// composed and the project keeps its modified mark.
TEST_F(BuildCommandsTest, DebuggingAsksBeforeRebuildingAndNoLeavesEverything) {
    project_.ProjectModified = true;
    sink_->SetYesNoAnswer(MessageAnswer::No);
    int started = 0;
    Commands().BuildBeforeDebugging([&] { ++started; });
    EXPECT_EQ(started, 0);
    EXPECT_EQ(sink_->Messages(),
              std::vector<std::string>{
                  "Project is modified .\r\nwould you like Save project and Rebuild?"});
    EXPECT_EQ(Commands().LastMakeCommand(), "");
    EXPECT_TRUE(project_.ProjectModified);
}

// The debugger starts from the build's end, and only after a build that
// succeeded: a failed one leaves its errors in front and the old firmware
// alone.
TEST_F(BuildCommandsTest, DebuggingStartsOnlyAfterTheBuildTheUserAgreedToSucceeded) {
    struct Case {
        std::string recipe;
        int expectedStarts;
    };
    // The short sleep keeps the first build going for a while before the target exists, so a
    // debugger started too early would find no file. The second recipe fails with status 2 and
    // creates nothing.
    for (const Case& c : {Case{"@sleep 0.3; touch $@", 1}, Case{"@echo broken; exit 2", 0}}) {
        // Without the target the project is out of date, which brings up the question in both
        // rounds.
        fs::remove(dir_ / "output/demo.elf");
        WriteMakefile("all: output/demo.elf\noutput/demo.elf:\n\t" + c.recipe + "\n");
        sink_->SetYesNoAnswer(MessageAnswer::Yes);
        // Atomic because the callback runs at the build's end, which need not be on the test's
        // thread. The results are read only after WaitForMonitor.
        std::atomic<int> started = 0;
        bool targetThereAtStart = false;
        Commands().BuildBeforeDebugging([&] {
            targetThereAtStart = fs::exists(dir_ / "output/demo.elf");
            ++started;
        });
        Commands().WaitForMonitor();
        EXPECT_EQ(started.load(), c.expectedStarts) << c.recipe;
        EXPECT_EQ(targetThereAtStart, c.expectedStarts == 1) << c.recipe;
        EXPECT_NE(pane_->PlainText().find(kBuildCompletedLine), std::string::npos);
    }
}

// The mark is cleared first, so it can only have been set by SetUserCommand.
TEST(UserCommand, IsStoredAndMarksTheProjectModified) {
    Project project;
    project.ProjectModified = false;
    SetUserCommand(project, "cp output/a.bin /srv/tftp");
    EXPECT_EQ(project.userCommand, "cp output/a.bin /srv/tftp");
    EXPECT_TRUE(project.ProjectModified);
}

}  // namespace
}  // namespace corvane
