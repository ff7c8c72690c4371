/*
 * Runs the watch list against recorded debugger output and checks three things: the commands it
 * sends, the rows it shows and how often it reports a change. A scripted asker stands in for the
 * debugger. It looks each command up in a table of recordings, returns their lines, and plays the
 * end of the debugger for a command it does not know. The tests add expressions, refresh, and
 * compare the rows with the value, message and changed mark that the recordings lead to.
 */
#include "debugger/watch_refresh.h"

#include <gtest/gtest.h>

#include <map>

#include "debugger/recorded_gdb_output.h"

namespace corvane {
namespace {

// Answers each command with the lines of a recorded answer, as the reader
// hands them on; records what was asked.
class RecordedAsker : public PaneAsker {
  public:
    explicit RecordedAsker(std::map<std::string, std::vector<std::string>> answers)
        : answers_(std::move(answers)) {}
    // The command is noted before the lookup, so one that gets no answer still appears in asked.
    // The test of the debugger ending relies on this to see where the refresh stopped.
    std::optional<std::vector<std::string>> Ask(std::string_view command) override {
        asked.emplace_back(command);
        std::vector<std::string> lines;
        auto answer = answers_.find(std::string(command));
        if (answer == answers_.end()) return std::nullopt;  // the debugger ended
        // Several recordings are joined in the order given, so the last one named supplies the
        // last line of the answer.
        for (const std::string& name : answer->second) {
            auto recorded = test::RecordedLines(test::RecordedGdbOutput(name));
            lines.insert(lines.end(), recorded.begin(), recorded.end());
        }
        return lines;
    }
    std::vector<std::string> asked;

  private:
    std::map<std::string, std::vector<std::string>> answers_;
};

// Keys must match the sent text to the byte, newline included. A key without it would not be
// found, and the test would then see an ended debugger instead of an answer.
const std::map<std::string, std::vector<std::string>> kAnswers{
    {"print g_ticks\n", {"print_global"}},
    {"print nosuchvar\n", {"print_unknown_symbol"}},
    {"print 1 +\n", {"print_syntax_error"}},
    {"print total\n", {"p_x_int"}},
    // The last line decides.
    {"print g_ticks + nosuchvar\n", {"print_global", "print_unknown_symbol"}},
    {"print nosuchvar + g_ticks\n", {"print_unknown_symbol", "print_global"}},
};

// The inner braces pair the expression with its shown text; the flag beside them is the changed
// mark.
PaneRow Row(const char* expression, const char* value, bool changed) {
    return {{expression, value}, changed};
}

TEST(WatchRefreshTest, WithoutExpressionsNothingIsSent) {
    int changes = 0;
    WatchRefresh watch([&] { ++changes; });
    RecordedAsker asker(kAnswers);
    // An empty list counts as a successful refresh, since false is kept for a debugger that ended.
    EXPECT_TRUE(watch.Refresh(asker));
    EXPECT_TRUE(asker.asked.empty());
    EXPECT_EQ(changes, 0);
}

TEST(WatchRefreshTest, EachExpressionIsPrintedAndItsValueOrMessageShown) {
    int changes = 0;
    WatchRefresh watch([&] { ++changes; });
    for (const char* expression :
         {"g_ticks", "nosuchvar", "1 +", "g_ticks + nosuchvar", "nosuchvar + g_ticks"})
        watch.Add(expression);
    // Before the first refresh the rows already exist, in the order added, with empty text and no
    // mark.
    EXPECT_EQ(watch.Rows().rows,
              (std::vector<PaneRow>{Row("g_ticks", "", false), Row("nosuchvar", "", false),
                                    Row("1 +", "", false), Row("g_ticks + nosuchvar", "", false),
                                    Row("nosuchvar + g_ticks", "", false)}));
    RecordedAsker asker(kAnswers);
    ASSERT_TRUE(watch.Refresh(asker));
    EXPECT_EQ(asker.asked, (std::vector<std::string>{"print g_ticks\n", "print nosuchvar\n",
                                                     "print 1 +\n", "print g_ticks + nosuchvar\n",
                                                     "print nosuchvar + g_ticks\n"}));
    // One refresh of five expressions reports one change, not one for each row.
    EXPECT_EQ(changes, 1);
    const char* kNoSymbol = "No symbol \"nosuchvar\" in current context.";
    // A value fetched for the first time changed from empty; a message
    // replaces the value without marking it.
    EXPECT_EQ(watch.Rows().rows,
              (std::vector<PaneRow>{Row("g_ticks", "0x6", true), Row("nosuchvar", kNoSymbol, false),
                                    Row("1 +", "A syntax error in expression, near `'.", false),
                                    Row("g_ticks + nosuchvar", kNoSymbol, true),
                                    Row("nosuchvar + g_ticks", "0x6", true)}));

    // The same answers again: the single-line ones did not change; in a
    // two-line answer the value line differs from the message before it.
    ASSERT_TRUE(watch.Refresh(asker));
    EXPECT_EQ(
        watch.Rows().rows,
        (std::vector<PaneRow>{Row("g_ticks", "0x6", false), Row("nosuchvar", kNoSymbol, false),
                              Row("1 +", "A syntax error in expression, near `'.", false),
                              Row("g_ticks + nosuchvar", kNoSymbol, true),
                              Row("nosuchvar + g_ticks", "0x6", true)}));
}

TEST(WatchRefreshTest, ValuesStayAcrossRefreshesAndDeletionsKeepTheOthers) {
    WatchRefresh watch([] {});
    watch.Add("total");
    watch.Add("g_ticks");
    RecordedAsker asker(kAnswers);
    ASSERT_TRUE(watch.Refresh(asker));
    // Removing row 0 (total) moves g_ticks up to row 0. Its fetched value and its changed mark
    // must move with it, which the comparison below checks without another refresh.
    watch.Remove(0);
    watch.Remove(5);  // no such row: nothing happens
    EXPECT_EQ(watch.Rows().rows, (std::vector<PaneRow>{Row("g_ticks", "0x6", true)}));
}

TEST(WatchRefreshTest, TheDebuggerEndingStopsTheRefreshAndKeepsTheValues) {
    int changes = 0;
    WatchRefresh watch([&] { ++changes; });
    watch.Add("g_ticks");
    watch.Add("ended");  // no answer: the debugger is gone
    watch.Add("total");
    RecordedAsker asker(kAnswers);
    // g_ticks is answered before the debugger ends at the second command, yet its row must stay
    // empty and the callback must not run: an interrupted refresh shows none of its results. The
    // third expression is not asked at all.
    EXPECT_FALSE(watch.Refresh(asker));
    EXPECT_EQ(asker.asked, (std::vector<std::string>{"print g_ticks\n", "print ended\n"}));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(watch.Rows().rows,
              (std::vector<PaneRow>{Row("g_ticks", "", false), Row("ended", "", false),
                                    Row("total", "", false)}));
}

}  // namespace
}  // namespace corvane
