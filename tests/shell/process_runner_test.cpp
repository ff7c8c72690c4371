#include "shell/process_runner.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <thread>

#include "common/show_message.h"
#include "run_capture.h"
#include "shell/output_poller.h"
#include "support/hang_guard.h"
#include "support/test_environment.h"
#include "support/wait_until.h"

namespace corvane {
namespace {

using test::CaptureRun;
using Lines = std::vector<std::string>;

class RecordedMessages {
  public:
    RecordedMessages() : sink_(std::make_shared<RecordingMessageSink>()) {
        previous_ = SetMessageSink(sink_);
    }
    ~RecordedMessages() { SetMessageSink(previous_); }
    std::vector<std::string> Messages() const { return sink_->Messages(); }

  private:
    std::shared_ptr<RecordingMessageSink> sink_;
    std::shared_ptr<MessageSink> previous_;
};

// True when the process no longer runs (gone, or a zombie nobody reaped yet).
bool ProcessEnded(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!std::getline(stat, text)) return true;
    const auto close = text.rfind(')');
    return close != std::string::npos && text.size() > close + 2 && text[close + 2] == 'Z';
}

// True when the process is stopped by a signal.
bool IsStopped(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!std::getline(stat, text)) return false;
    const auto close = text.rfind(')');
    return close != std::string::npos && text.size() > close + 2 && text[close + 2] == 'T';
}

testing::AssertionResult EventuallyEnded(pid_t pid) {
    return test::WaitUntil([pid] { return ProcessEnded(pid); },
                           "process " + std::to_string(pid) + " to end");
}

// Reads lines from a running child until count lines arrived.
Lines ReadLines(CProcessRunner& runner, size_t count) {
    Lines lines;
    LineAssembler assembler(true);
    const auto enough = [&] {
        char byte;
        while (lines.size() < count && runner.ReadByte(byte))
            if (assembler.Add(byte)) lines.push_back(assembler.Line());
        return lines.size() == count;
    };
    EXPECT_TRUE(test::WaitUntilWith(enough, std::to_string(count) + " lines from the child",
                                    [&] { runner.WaitForOutput(10); }));
    return lines;
}

testing::AssertionResult RunsToItsEnd(CProcessRunner& runner) {
    return test::WaitUntilWith([&] { return !runner.IsRunning(); }, "the child to end",
                               [&] { runner.WaitForOutput(10); });
}

TEST(ProcessRunner, FastExitIsDrainedToTheLastUnterminatedLine) {
    const auto run = CaptureRun(R"(printf "first\nsecond\nlast")");
    ASSERT_TRUE(run.started);
    EXPECT_EQ(run.lines, (Lines{"first\n", "second\n", "last"}));
    EXPECT_EQ(run.phases.back(), OutputPhase::AfterEnd);
    EXPECT_EQ(run.exitStatus, 0);
}

TEST(ProcessRunner, OutputLargerThanThePipeArrivesWhole) {
    // 3 MB, more than any pipe buffer, from a child that exits right after.
    const auto run = CaptureRun(R"(/bin/sh -c "yes 0123456789abcdef | head -c 3000000")");
    ASSERT_TRUE(run.started);
    EXPECT_EQ(run.Text().size(), 3000000u);
    EXPECT_EQ(run.lines.size(), 3000000u / 17 + 1);
    EXPECT_EQ(run.lines.front(), "0123456789abcdef\n");
}

TEST(ProcessRunner, LinesDropNulAndKeepOrDropCarriageReturns) {
    const char* command = R"(printf "a\000b\r\nc\000\r")";
    EXPECT_EQ(CaptureRun(command).lines, (Lines{"ab\r\n", "c\r"}));
    PollOptions debuggerReader;
    debuggerReader.idleMs = 100;
    debuggerReader.keepCarriageReturn = false;
    EXPECT_EQ(CaptureRun(command, debuggerReader).lines, (Lines{"ab\n", "c"}));
}

TEST(ProcessRunner, StandardErrorSharesTheOutputPipe) {
    const auto run = CaptureRun(R"(/bin/sh -c "echo out; echo err 1>&2; exit 7")");
    EXPECT_EQ(run.lines, (Lines{"out\n", "err\n"}));
    EXPECT_EQ(run.exitStatus, 7);
}

TEST(ProcessRunner, ShellSyntaxInArgumentsIsPlainText) {
    test::TempDir dir;
    const std::string marker = dir / "ran";
    const std::string command =
        "printf \"%s|\" \"$(touch " + marker + ")\" `touch " + marker + "` ; touch " + marker;
    const auto run = CaptureRun(command);
    ASSERT_TRUE(run.started);
    EXPECT_EQ(run.Text(), "$(touch " + marker + ")|`touch|" + marker + "`|;|touch|" + marker + "|");
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST(ProcessRunner, MissingProgramFailsWithTheSystemCodeAndLeavesNothingRunning) {
    CProcessRunner runner;
    EXPECT_FALSE(runner.Start("/nonexistent/program --flag"));
    EXPECT_EQ(runner.StartError(), ENOENT);
    EXPECT_FALSE(runner.IsRunning());
    runner.Stop(99);  // what every caller does next: nothing to stop
    EXPECT_EQ(runner.ExitStatus(), 0);
    char byte = 'x';
    EXPECT_EQ(runner.ReadByte(byte), 0);
    EXPECT_EQ(byte, '\0');

    // A later successful start keeps the code of the failed one.
    ASSERT_TRUE(runner.Start("true"));
    EXPECT_EQ(runner.StartError(), ENOENT);
}

TEST(ProcessRunner, NaturalEndGivesTheExitStatusAndIsReapedByTheNextStart) {
    CProcessRunner runner;
    ASSERT_TRUE(runner.Start(R"(/bin/sh -c "exit 3")"));
    const pid_t pid = runner.ProcessId();
    ASSERT_TRUE(RunsToItsEnd(runner));
    EXPECT_EQ(runner.ExitStatus(), 3);
    ASSERT_TRUE(runner.Start("true"));
    EXPECT_EQ(waitpid(pid, nullptr, WNOHANG), -1);  // reaped: no zombie left
    EXPECT_EQ(errno, ECHILD);
}

// A program the child left running in its group (here a background sleep)
// is still ended by Stop after the child itself has ended.
TEST(ProcessRunner, StopAfterTheChildsEndReachesWhatItLeftInItsGroup) {
    CProcessRunner runner;
    ASSERT_TRUE(runner.Start(R"(/bin/sh -c "sleep 60 & echo $!")"));
    std::string output;
    PollOutput(runner, 10, [&](std::string_view bytes, OutputPhase) { output += bytes; });
    const pid_t sleeper = std::stoi(output);
    ASSERT_GT(sleeper, 0);
    ASSERT_EQ(kill(sleeper, 0), 0) << "the sleep should outlive the shell";
    runner.Stop(kStoppedExitStatus);
    EXPECT_TRUE(EventuallyEnded(sleeper)) << "the left-behind program still runs";
}

TEST(ProcessRunner, StopOnIdleDoesNothingAndOnRunningSetsTheCode) {
    CProcessRunner runner;
    runner.Stop(99);
    EXPECT_EQ(runner.ExitStatus(), 0);
    EXPECT_FALSE(runner.IsRunning());

    ASSERT_TRUE(runner.Start("sleep 300"));
    const pid_t pid = runner.ProcessId();
    EXPECT_TRUE(runner.IsRunning());
    runner.Stop(99);
    EXPECT_FALSE(runner.IsRunning());
    EXPECT_EQ(runner.ExitStatus(), 99);
    EXPECT_TRUE(ProcessEnded(pid));
}

TEST(ProcessRunner, StopEndsEverythingTheShellStarted) {
    struct Case {
        const char* name;
        const char* command;
    };
    // The second shell and its children ignore SIGTERM: they are killed
    // after the grace.
    const Case cases[] = {
        {"plain", R"(/bin/sh -c "sleep 300 & echo $!; sleep 300 & echo $!; wait")"},
        {"ignoring TERM",
         R"(/bin/sh -c "trap '' TERM; sleep 300 & echo $!; sleep 300 & echo $!; wait")"},
    };
    for (const auto& c : cases) {
        CProcessRunner runner;
        ASSERT_TRUE(runner.Start(c.command)) << c.name;
        const Lines pids = ReadLines(runner, 2);
        ASSERT_EQ(pids.size(), 2u) << c.name;
        runner.Stop(99);
        EXPECT_TRUE(ProcessEnded(runner.ProcessId())) << c.name;
        for (const auto& line : pids) EXPECT_TRUE(EventuallyEnded(std::stoi(line))) << c.name;
    }
}

TEST(ProcessRunner, StopFromAnotherThreadEndsThePollingWorker) {
    CProcessRunner runner;
    ASSERT_TRUE(runner.Start(R"(/bin/sh -c "echo started; exec sleep 300")"));
    std::atomic<int> lines{0};
    std::thread worker(
        [&] { PollLines(runner, {}, [&](const std::string&, OutputPhase) { ++lines; }); });
    EXPECT_TRUE(test::WaitUntil([&] { return lines.load() > 0; }, "the first line"));
    runner.Stop(99);
    worker.join();
    EXPECT_EQ(lines.load(), 1);
    EXPECT_EQ(runner.ExitStatus(), 99);
}

TEST(ProcessRunner, WriteReachesTheChildAndAFailedWriteIsReported) {
    RecordedMessages messages;
    CProcessRunner runner;
    runner.Write("before any start\n");
    EXPECT_EQ(messages.Messages(), (std::vector<std::string>{"writechars Error"}));

    ASSERT_TRUE(runner.Start("cat"));
    runner.Write("hello\n");
    EXPECT_EQ(ReadLines(runner, 1), Lines{"hello\n"});
    runner.Stop(99);

    // The child has gone: the write fails (EPIPE), it must not end this process.
    ASSERT_TRUE(runner.Start("true"));
    ASSERT_TRUE(RunsToItsEnd(runner));
    runner.Write("nobody reads this\n");
    EXPECT_EQ(messages.Messages().size(), 2u);
}

// The child stops itself before reading: a write far beyond the pipe's size
// must return at once (or the hang guard ends the test), and every byte
// reaches the child once it reads, handed on by the polling worker.
TEST(ProcessRunner, WriteNeverWaitsForAChildThatDoesNotRead) {
    RecordedMessages messages;
    CProcessRunner runner;
    ASSERT_TRUE(runner.Start(R"(/bin/sh -c "kill -STOP $$; head -c 4194304 | wc -c")"));
    const pid_t pid = runner.ProcessId();
    {
        test::HangGuard guard("writing to a child that does not read", std::chrono::seconds(30));
        runner.Write(std::string(4194304, 'x'));
    }
    ASSERT_TRUE(test::WaitUntil([pid] { return IsStopped(pid); }, "the child to stop itself"));
    kill(pid, SIGCONT);
    std::string output;
    PollOutput(runner, 10, [&](std::string_view bytes, OutputPhase) { output += bytes; });
    EXPECT_EQ(output, "4194304\n");
    EXPECT_TRUE(messages.Messages().empty());
}

TEST(ProcessRunner, ChildGetsOnlyItsStandardDescriptors) {
    // A descriptor the IDE forgot to mark close-on-exec.
    const int devNull = open("/dev/null", O_RDONLY | O_CLOEXEC);
    const int leaky = fcntl(devNull, F_DUPFD, 100);
    close(devNull);
    ASSERT_GE(leaky, 100);
    const auto run = CaptureRun("ls /proc/self/fd");
    close(leaky);
    // ls's own directory handle is 3.
    EXPECT_EQ(run.lines, (Lines{"0\n", "1\n", "2\n", "3\n"}));
}

class RunAndWaitTest : public testing::Test {
  protected:
    test::TempDir dir_;
    std::string out_ = dir_ / "out.tmp";
    std::string err_ = dir_ / "err.tmp";
};

TEST_F(RunAndWaitTest, SeparatesOutputAndErrorAndReturnsTheStatus) {
    test::WriteFileBytes(out_, "old contents");
    EXPECT_EQ(RunAndWait(R"(/bin/sh -c "echo oops 1>&2; exit 3")", out_, err_), 3);
    EXPECT_TRUE(std::filesystem::exists(out_));
    EXPECT_EQ(test::ReadFileBytes(out_), "");
    EXPECT_EQ(test::ReadFileBytes(err_), "oops\n");

    EXPECT_EQ(RunAndWait(R"(printf "%s" "a b")", out_, err_), 0);
    EXPECT_EQ(test::ReadFileBytes(out_), "a b");
}

TEST_F(RunAndWaitTest, UnstartableProgramGives99AfterCreatingTheFiles) {
    EXPECT_EQ(RunAndWait("/nonexistent/program", out_, err_), 99);
    EXPECT_TRUE(std::filesystem::exists(out_));
    EXPECT_TRUE(std::filesystem::exists(err_));
    EXPECT_EQ(RunAndWait("true", dir_ / "no/such/folder/out.tmp", err_), 99);
}

// The child cannot end before the test lets it (it waits for a writer on
// a named pipe), so returning at all shows that nothing waited for it.
TEST_F(RunAndWaitTest, WithoutWaitingReturnsZeroWhileTheChildRunsAndReapsItLater) {
    const std::string gate = dir_ / "gate";
    ASSERT_EQ(mkfifo(gate.c_str(), 0600), 0);
    auto result = std::async(std::launch::async, [&] {
        return RunAndWait("/bin/sh -c \"echo $$; read line < '" + gate + "'; exit 5\"", out_, err_,
                          false);
    });
    const bool returned = result.wait_for(test::kEventDeadline) == std::future_status::ready;
    const int writer = test::OpenPipeOnceRead(gate);
    if (!returned) ::close(writer);  // lets a waiting call return
    ASSERT_TRUE(returned) << "it waited for the child";
    EXPECT_EQ(result.get(), 0);

    ASSERT_GE(writer, 0);
    ASSERT_TRUE(test::WaitUntil([&] { return test::ReadFileBytes(out_).ends_with("\n"); },
                                "the child's process id"));
    const pid_t child = std::stoi(test::ReadFileBytes(out_));
    EXPECT_FALSE(ProcessEnded(child));
    ::close(writer);  // the child reads the end of the pipe and exits
    EXPECT_TRUE(
        test::WaitUntil([&] { return !std::filesystem::exists("/proc/" + std::to_string(child)); },
                        "the ended child to be reaped"));
}

}  // namespace
}  // namespace corvane
