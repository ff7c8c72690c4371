/*
 * Runs the search worker on shell scripts that take grep's place, and checks the text, styles and
 * busy state that reach a recording pane. The first tests use a direct bridge and join the worker
 * before they look at the pane. The FileSearch tests use a queued bridge, where output reaches the
 * pane only when the test runs the queue. They therefore pump while they wait, join the search,
 * and empty the queue once more before reading the final text.
 */
#include "search/search_worker.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>

#include "builder/build_test_support.h"
#include "common/ui_bridge.h"
#include "search/file_search.h"
#include "support/queued_bridge.h"
#include "support/test_environment.h"
#include "support/wait_until.h"

namespace corvane {
namespace {

using test::RecordingPane;

// The styles differ only in colour, so a style check tells what kind of line was written: results
// are normal, grep's messages and trouble stand out in red, and the opening, count and closing
// lines are blue.
const TextStyle kNormal{kBlackText, false, kPaneHalfPoints};
const TextStyle kAttention{kRedText, false, kPaneHalfPoints};
const TextStyle kHighlight{kBlueText, false, kPaneHalfPoints};

// Runs a shell script in place of grep and lets the worker read it to the end.
RecordingPane SearchWithScript(const std::string& script, const std::string& findText = "say") {
    auto pane = std::make_shared<RecordingPane>();
    DirectUiBridge bridge;
    CProcessRunner runner;
    // The script is placed between double quotes on the command line, so the scripts quote with
    // single quotes.
    EXPECT_TRUE(runner.Start("/bin/sh -c \"" + script + "\""));
    bool ended = false;
    // The worker uses the runner and the callback writes to a local variable, so the thread has to
    // be joined before this function returns. The join also makes it sound to read the flag and
    // the pane afterwards.
    StartSearchWorker(runner,
                      {PaneOutputChannel::Create(bridge, pane), findText, [&] { ended = true; }})
        .join();
    EXPECT_TRUE(ended);
    return *pane;
}

// A result needs a file name, a colon, a line number from 1 up and a second colon; the text after
// that may be empty. The first colon need not be the one that counts: in C:\src\a.c:9: the number
// follows the second. A message such as "grep: 5.c: ..." fails because no plain number stands
// between two colons.
TEST(SearchLine, OnlyFileLineTextCounts) {
    const struct {
        const char* line;
        bool result;
    } cases[] = {
        {"main.c:12:  say();\n", true},
        {"src/sub dir/io.h:3:say\n", true},
        {"a.c:7:\n", true},
        {"/abs/a.c:1:x", true},
        {"C:\\src\\a.c:9:int x;\n", true},
        {"grep: Unmatched [, [^, [:, [., or [=\n", false},
        {"grep: 5.c: binary file matches\n", false},
        {"grep: sub: Permission denied\n", false},
        {"a.c:x:text\n", false},
        {"a.c:12\n", false},
        {"a.c:0:text\n", false},
        {"no colon at all\n", false},
        {":3:text\n", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsSearchResultLine(c.line), c.result) << c.line;
}

TEST(SearchWorker, ResultsAreCountedAndMessagesAreNot) {
    // Three of the five lines are results, hence the count of 3. The last line comes without a
    // line feed, and the worker must still show and count it and end it with a line feed, or the
    // summary would run on behind it.
    const RecordingPane pane = SearchWithScript(
        "printf 'main.c:3:say it\\n"
        "grep: data.c: binary file matches\\n"
        "sub/io.h:10:say: more\\n"
        "grep: x: No such file or directory\\n"
        "last.c:1:no line feed'");
    EXPECT_EQ(pane.PlainText(),
              "Searching for \"say\"\n"
              "main.c:3:say it\n"
              "grep: data.c: binary file matches\n"
              "sub/io.h:10:say: more\n"
              "grep: x: No such file or directory\n"
              "last.c:1:no line feed\n"
              "3 occurrence(s) have been found\n"
              "--- Search Command Completed --- \n");
    EXPECT_EQ(pane.StyleOf("Searching for"), kHighlight);
    EXPECT_EQ(pane.StyleOf("main.c:3"), kNormal);
    EXPECT_EQ(pane.StyleOf("say: more"), kNormal);
    EXPECT_EQ(pane.StyleOf("binary file"), kAttention);
    EXPECT_EQ(pane.StyleOf("No such file"), kAttention);
    EXPECT_EQ(pane.StyleOf("no line feed"), kNormal);
    EXPECT_EQ(pane.StyleOf("occurrence(s)"), kHighlight);
    EXPECT_EQ(pane.StyleOf("Completed"), kHighlight);
    EXPECT_FALSE(pane.busy);
}

// Grep exits with 1 when nothing matched, which the summary already tells, so no status line
// follows. Status 2 means trouble and adds a line, even when results were found before it.
TEST(SearchWorker, TheEndSaysHowGrepEnded) {
    const struct {
        const char* script;
        const char* summary;  // everything after the opening line
    } cases[] = {
        {"exit 1",
         "Cannot find the string  \"say\"\n"
         "--- Search Command Completed --- \n"},
        // Messages alone are no occurrences, and trouble is told.
        {"echo 'grep: Unmatched [, [^, [:, [., or [='; exit 2",
         "grep: Unmatched [, [^, [:, [., or [=\n"
         "Cannot find the string  \"say\"\n"
         "grep ended with exit status 2\n"
         "--- Search Command Completed --- \n"},
        {"echo 'a.c:1:say'; echo 'grep: b: Permission denied'; exit 2",
         "a.c:1:say\n"
         "grep: b: Permission denied\n"
         "1 occurrence(s) have been found\n"
         "grep ended with exit status 2\n"
         "--- Search Command Completed --- \n"},
    };
    for (const auto& c : cases) {
        const RecordingPane pane = SearchWithScript(c.script);
        EXPECT_EQ(pane.PlainText(), std::string("Searching for \"say\"\n") + c.summary) << c.script;
        // StyleOf gives no value for text the pane doesn't hold, so the first case also proves
        // that no status line was written.
        EXPECT_EQ(pane.StyleOf("ended with"),
                  std::string(c.summary).find("ended with") == std::string::npos
                      ? std::nullopt
                      : std::optional(kAttention));
    }
}

TEST(SearchWorker, TheCannotFindLineNamesTheTextInTheAttentionStyle) {
    // The search text goes into the message as it is, with its inner quotes neither doubled nor
    // escaped.
    const RecordingPane pane = SearchWithScript("exit 1", "a \"quoted\" text");
    EXPECT_EQ(pane.StyleOf("Cannot find the string  \"a \"quoted\" text\"\n"), kAttention);
}

// Holds what a FileSearch needs around it. The searches themselves are locals of the tests, so
// they are destroyed before the runner, the bridge and the pane, and a search that ends in its
// destructor can still use all three.
class FileSearchTest : public testing::Test {
  protected:
    std::shared_ptr<PaneOutputChannel> Channel() {
        return PaneOutputChannel::Create(bridge_, pane_);
    }
    // Hands the pane what the worker wrote until done() holds.
    [[nodiscard]] testing::AssertionResult PumpUntil(const std::function<bool()>& done,
                                                     const std::string& what) {
        return test::WaitUntil(
            [&] {
                // The queue is run before each look at the condition. Without this a wait for text
                // in the pane would never end well, as nothing else delivers the worker's output.
                bridge_.RunAll();
                return done();
            },
            what);
    }
    // The pane's text once the search has ended.
    std::string WaitForEnd(FileSearch& search) {
        EXPECT_TRUE(PumpUntil([&] { return !search.IsRunning(); }, "the search to end"));
        search.Join();
        // The worker may have queued its last lines after the final pump, so the queue is emptied
        // once more when the thread is gone.
        bridge_.RunAll();
        return pane_->PlainText();
    }
    bool PaneHolds(const std::string& text) {
        return pane_->PlainText().find(text) != std::string::npos;
    }

    test::TempDir dir_;
    test::QueuedBridge bridge_;
    std::shared_ptr<RecordingPane> pane_ = std::make_shared<RecordingPane>();
    CProcessRunner runner_;
};

TEST_F(FileSearchTest, GrepRunsInTheFolderWhileTheIdesFolderStays) {
    test::WriteFileBytes(dir_.path() / "sub/a.c", "x\n");
    const auto before = std::filesystem::current_path();
    // The shell works out $(pwd) itself, so the printed path shows the folder grep was started in.
    // The folder must be set for the child alone, because the current folder belongs to the whole
    // process.
    FileSearch search(runner_);
    // The script stands in for grep: it names the folder it runs in.
    ASSERT_EQ(search.Start("/bin/sh -c \"echo $(pwd)/sub/a.c:1:x\"", dir_.path().string(), "x",
                           Channel()),
              "");
    const std::string text = WaitForEnd(search);
    EXPECT_NE(text.find(dir_ / "sub/a.c:1:x\n"), std::string::npos) << text;
    EXPECT_EQ(std::filesystem::current_path(), before);
    EXPECT_EQ(pane_->clears, 1);
}

TEST_F(FileSearchTest, WhatCannotStartIsToldAndStartsNothing) {
    const struct {
        std::string folder;
        std::string commandLine;
        std::string message;
    } cases[] = {
        {dir_ / "missing", "/bin/true", "Invalid Directory : " + (dir_ / "missing")},
        {dir_.path().string(), dir_ / "no-such-grep \"x\" *.c -n",
         " Failed to Find in Files process"},
    };
    for (const auto& c : cases) {
        FileSearch search(runner_);
        EXPECT_EQ(search.Start(c.commandLine, c.folder, "x", Channel()), c.message);
        EXPECT_FALSE(search.IsRunning());
        EXPECT_FALSE(runner_.IsRunning());
        // Running the queue first brings out anything a failed start might have left there, so an
        // empty pane really means that nothing was written.
        bridge_.RunAll();
        EXPECT_TRUE(pane_->runs.empty()) << pane_->PlainText();
    }
}

TEST_F(FileSearchTest, AStoppedSearchEndsGrepAndSaysSo) {
    FileSearch search(runner_);
    // With exec, sleep takes over the shell's process, so the process id read below belongs to the
    // very program that has to end. As a child of the shell, sleep could outlive it.
    ASSERT_EQ(search.Start("/bin/sh -c \"echo a.c:1:x; exec sleep 60\"", dir_.path().string(), "x",
                           Channel()),
              "");
    // Stopping before the first result has arrived could change the count, so the test waits for
    // it.
    ASSERT_TRUE(PumpUntil([&] { return PaneHolds("a.c:1:x"); }, "the first result"));
    EXPECT_TRUE(pane_->busy);
    // The id is taken while the process runs, since it is needed after the search has ended.
    const pid_t grep = runner_.ProcessId();
    search.Stop();
    EXPECT_EQ(WaitForEnd(search),
              "Searching for \"x\"\n"
              "a.c:1:x\n"
              "1 occurrence(s) have been found\n"
              " --- Search Command Stopped --- \n"
              "--- Search Command Completed --- \n");
    EXPECT_EQ(pane_->StyleOf("Stopped"), kAttention);
    EXPECT_FALSE(pane_->busy);
    // Signal 0 sends nothing and only asks whether the process exists. An ended child that nobody
    // has waited for still counts as existing, so this also checks that it was reaped.
    EXPECT_NE(kill(grep, 0), 0) << "grep still runs";
}

TEST_F(FileSearchTest, ASearchGoingOnWhenItsOwnerGoesIsEnded) {
    pid_t grep = 0;
    {
        FileSearch search(runner_);
        ASSERT_EQ(
            search.Start("/bin/sh -c \"exec sleep 60\"", dir_.path().string(), "x", Channel()), "");
        // Neither Stop nor Join is called; leaving this block destroys the search, and its
        // destructor has to end the process.
        grep = runner_.ProcessId();
    }
    EXPECT_FALSE(runner_.IsRunning());
    EXPECT_NE(kill(grep, 0), 0);
    // The stopped line is still delivered from the queue although the search that caused it no
    // longer exists.
    bridge_.RunAll();
    EXPECT_TRUE(PaneHolds(kSearchStoppedLine)) << pane_->PlainText();
}

}  // namespace
}  // namespace corvane
