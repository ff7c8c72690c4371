/*
 * Runs small shell scripts in place of a build and compares what ends up in a recording pane.
 * Output goes from the process to the monitor thread, which marks the lines, then into a
 * PaneOutputChannel and over a UI bridge to the pane. MonitorScript joins that thread before it
 * hands back the pane, so its callers look at a finished build. The later tests use a queued
 * bridge whose tasks wait for RunAll, which lets them count batches and check order.
 */
#include "builder/build_monitor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <thread>

#include "builder/build_test_support.h"
#include "builder/pane_output_channel.h"
#include "common/ui_bridge.h"
#include "support/queued_bridge.h"
#include "support/test_environment.h"

namespace corvane {
namespace {

using test::RecordingPane;

using test::QueuedBridge;

// Runs a shell script as the build and monitors it to the end.
RecordingPane MonitorScript(const std::string& script, const std::string& logPath = "") {
    // The channel does not keep the pane alive, so this handle has to last until the monitor has
    // ended.
    auto pane = std::make_shared<RecordingPane>();
    DirectUiBridge bridge;
    std::atomic<bool> running{false};
    CProcessRunner runner;
    // The script is put between double quotes, so scripts use single ones for their own quoting.
    EXPECT_TRUE(runner.Start("/bin/sh -c \"" + script + "\""));
    BuildMonitorSetup setup{PaneOutputChannel::Create(bridge, pane), &running, logPath};
    // The monitor works with objects that live in this function, so it must end before they go out
    // of scope. The copy returned is then complete too.
    StartBuildMonitor(runner, setup).join();
    EXPECT_FALSE(running.load());
    return *pane;
}

TEST(BuildMonitor, LinesAreMarkedByWhatTheyHold) {
    const RecordingPane pane = MonitorScript(
        "printf 'gcc -c main.c\\n"
        "main.c:12: error: expected x\\n"
        "main.c:14:5: warning: unused variable y\\n"
        "make: *** [all] Error 1\\n"
        "plain:line\\n"
        "tail: no line feed'");
    // The text opens with a line feed. A finished line with a colon and a blank after it gets " !
    // " in front, while plain:line has no blank there and stays as it is.
    EXPECT_EQ(pane.PlainText(),
              "\n"
              "gcc -c main.c\n"
              " ! main.c:12: error: expected x\n"
              " ! main.c:14:5: warning: unused variable y\n"
              " ! make: *** [all] Error 1\n"
              "plain:line\n"
              "tail: no line feed"
              " --- Build Command Completed --- \n");
    const TextStyle black{kBlackText, false, kPaneHalfPoints};
    const TextStyle red{kRedText, false, kPaneHalfPoints};
    const TextStyle brown{kBrownText, false, kPaneHalfPoints};
    const TextStyle blue{kBlueText, false, kPaneHalfPoints};
    EXPECT_EQ(pane.StyleOf("gcc -c"), black);
    EXPECT_EQ(pane.StyleOf("expected x"), red);
    EXPECT_EQ(pane.StyleOf("unused variable"), brown);
    EXPECT_EQ(pane.StyleOf("Error 1"), red);
    EXPECT_EQ(pane.StyleOf("plain:line"), black);
    EXPECT_EQ(pane.StyleOf("tail: no line feed"), black);  // a last unfinished line is not examined
    // Blue in spite of the error lines above, because the script itself exits with 0.
    EXPECT_EQ(pane.StyleOf("Completed"), blue);
}

TEST(BuildMonitor, TheEndSaysWhetherMakeFailed) {
    const TextStyle red{kRedText, false, kPaneHalfPoints};
    const TextStyle blue{kBlueText, false, kPaneHalfPoints};
    // The outcome holds the exit status, the errors and the warnings in this order: {2, 1, 1} is
    // exit 2 after one error and one warning. The colour follows the exit status, so exit 1 is red
    // with no diagnostic at all.
    const struct {
        const char* script;
        TextStyle completed;
        BuildOutcome outcome;
    } cases[] = {
        {"printf 'a.c:3:1: warning: w\\n'", blue, {0, 0, 1}},
        {"printf 'a.c:3:1: error: e\\nb.c:1:1: warning: w\\n'; exit 2", red, {2, 1, 1}},
        {"exit 1", red, {1, 0, 0}},
    };
    for (const auto& c : cases) {
        const RecordingPane pane = MonitorScript(c.script);
        EXPECT_EQ(pane.StyleOf("Completed"), c.completed) << c.script;
        EXPECT_EQ(pane.ended, c.outcome) << c.script;
    }
}

TEST(BuildMonitor, NulBytesAreDroppedAndCarriageReturnsKept) {
    const RecordingPane pane = MonitorScript("printf 'a\\000b\\r\\nc: d\\r\\n'");
    EXPECT_EQ(pane.PlainText(), "\nab\r\n ! c: d\r\n --- Build Command Completed --- \n");
}

TEST(BuildMonitor, WritesTheLogFromThePaneText) {
    test::TempDir dir;
    const std::string log = dir / "build.blg";
    // Longer than the new log, so that leftover bytes would show if the file were not emptied
    // first.
    test::WriteFileBytes(log, "an older log that is much longer than the new one\n");
    const RecordingPane pane = MonitorScript("echo hello", log);
    EXPECT_EQ(test::ReadFileBytes(log), "\nhello\n --- Build Command Completed --- \n");
    EXPECT_EQ(test::ReadFileBytes(log), pane.PlainText());
}

TEST(BuildMonitor, LogThatCannotBeWrittenIsIgnored) {
    const RecordingPane pane = MonitorScript("echo x", "/nonexistent-dir/build.blg");
    EXPECT_EQ(pane.PlainText(), "\nx\n --- Build Command Completed --- \n");
}

TEST(BuildMonitor, ManyLinesReachAWaitingGuiInFewBatches) {
    QueuedBridge bridge;
    auto pane = std::make_shared<RecordingPane>();
    auto channel = PaneOutputChannel::Create(bridge, pane);
    CProcessRunner runner;
    ASSERT_TRUE(
        runner.Start("/bin/sh -c \"i=0; while [ $i -lt 5000 ]; do echo a.c:$i: error: e; "
                     "i=$((i+1)); done\""));
    std::atomic<bool> running{false};
    std::thread monitor = StartBuildMonitor(runner, {channel, &running, ""});
    int delivered = 0;
    while (running.load() || runner.IsRunning()) delivered += bridge.RunAll();
    monitor.join();
    // The monitor may post a last batch after the loop has looked for the last time; once it is
    // joined, no more can come from it.
    delivered += bridge.RunAll();
    const std::string text = pane->PlainText();
    // 5000 lines, the opening line feed and the closing message give 5002.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5002);
    // One task at a time waits on the GUI: every task delivered a batch.
    EXPECT_EQ(pane->appendCalls, delivered);
    EXPECT_LT(delivered, 5000);
}

TEST(PaneOutputChannel, KeepsOrderAndPostsOneTaskWhileTheGuiIsBusy) {
    QueuedBridge bridge;
    auto pane = std::make_shared<RecordingPane>();
    auto channel = PaneOutputChannel::Create(bridge, pane);
    RichTextWriter writer;
    writer.Append("old");
    channel->Write(writer);
    channel->Clear();
    channel->SetBusy(true);
    for (int i = 0; i < 100; ++i) {
        // Changing colours keep neighbours apart, so 100 rounds leave 200 runs of one letter.
        // Write also empties the writer, or earlier text would be sent again.
        writer.Red().Append("r").Black().Append("b");
        channel->Write(writer);
    }
    std::string seen;
    channel->Then([&](OutputPaneTarget& target) { seen = target.PlainText(); });
    EXPECT_EQ(bridge.RunAll(), 1);
    EXPECT_EQ(pane->clears, 1);
    EXPECT_TRUE(pane->busy);
    EXPECT_EQ(seen.size(), 200u);
    EXPECT_EQ(pane->appendCalls, 2);  // "old", then the hundred writes as one batch
    EXPECT_EQ(pane->runs.size(), 200u);
}

TEST(PaneOutputChannel, DropsOutputForAPaneThatIsGone) {
    QueuedBridge bridge;
    // The handle the channel holds goes away, but the pane behind it stays
    // to show that nothing reached it.
    RecordingPane recorder;
    // The empty deleter is needed because recorder lives on the stack.
    auto pane = std::shared_ptr<OutputPaneTarget>(&recorder, [](OutputPaneTarget*) {});
    auto channel = PaneOutputChannel::Create(bridge, pane);
    RichTextWriter writer;
    writer.Append("text");
    channel->Write(writer);
    bool taskRan = false;
    channel->Then([&](OutputPaneTarget&) { taskRan = true; });
    pane.reset();
    EXPECT_EQ(bridge.RunAll(), 1);
    writer.Append("later");
    channel->Write(writer);
    channel->Clear();
    // The earlier task found no pane, yet the channel can post again, and the write and the clear
    // share one task.
    EXPECT_EQ(bridge.RunAll(), 1);
    EXPECT_EQ(recorder.appendCalls, 0);
    EXPECT_EQ(recorder.clears, 0);
    EXPECT_FALSE(taskRan);
}

}  // namespace
}  // namespace corvane
