/*
 * Checks how the disassembly rows are refreshed at each stop, with recorded debugger answers in
 * place of a live debugger. The fixture hands Refresh an asker that looks up each command's
 * recording, and the callbacks put the published rows and reported texts into fixture members that
 * the assertions read. Several tests stop more than once with the same refresh object, because the
 * function kept from the last stop decides whether "disassemble" is asked again. Reading the frame
 * line and trimming function names are tested separately.
 */
#include "debugger/disassembly_refresh.h"

#include <gtest/gtest.h>

#include <map>

#include "debugger/recorded_gdb_output.h"

namespace corvane {
namespace {

// An answer with no frame line is still valid, with an empty function, while a "#0" line that
// cannot be read is invalid. Refresh depends on that difference: it passes over the first silently
// and reports the second. The address stays empty when the frame line shows none.
TEST(StoppedFrameTest, TheFrameLineNamesTheFunctionAndMaybeTheAddress) {
    struct Case {
        const char* recording;
        StoppedFrame frame;
    };
    const Case cases[] = {
        {"where_1", {true, "main", ""}},
        {"where_1_in_format_number", {true, "format_number", ""}},
        {"where_1_after_stepi", {true, "format_number", "0x00000182"}},
        {"where_1_without_line_info", {true, "uart_init", "0x00000424"}},
        {"backtrace_three_frames", {true, "main", "0x00000398"}},  // the last frame line
        {"unknown_command", {true, "", ""}},
        {"info_register_after_board_killed", {true, "", ""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadStoppedFrame(test::RecordedLines(test::RecordedGdbOutput(c.recording))),
                  c.frame)
            << c.recording;
    // Frame lines of another shape.
    EXPECT_FALSE(ReadStoppedFrame({"#0"}).valid);
    // An address without a function is refused, and so is a name with nothing after it.
    EXPECT_FALSE(ReadStoppedFrame({"#0  0x00000182"}).valid);
    EXPECT_FALSE(ReadStoppedFrame({"#0  main"}).valid);
}

// A name without a parameter list comes back unchanged, so names in both forms can be compared as
// equal.
TEST(StoppedFrameTest, AFunctionIsTheSameWithOrWithoutItsParameterList) {
    EXPECT_EQ(BareFunctionName("main()"), "main");
    EXPECT_EQ(BareFunctionName("Led::set(int)"), "Led::set");
    EXPECT_EQ(BareFunctionName("format_number"), "format_number");
}

// Answers the refresh's questions with recorded answers of the debugger.
class RecordedAsker : public PaneAsker {
  public:
    // Keys must match the whole command, including its line break; a miss looks like the debugger
    // ending.
    std::map<std::string, std::string> answers;  // command -> recording
    // Filled before the lookup, so it also holds commands that got no answer.
    std::vector<std::string> asked;
    std::optional<std::vector<std::string>> Ask(std::string_view command) override {
        asked.emplace_back(command);
        const auto found = answers.find(std::string(command));
        if (found == answers.end()) return std::nullopt;  // the debugger ended
        return test::RecordedLines(test::RecordedGdbOutput(found->second));
    }
};

class DisassemblyRefreshTest : public testing::Test {
  protected:
    // Refreshes at a stop whose "where 1" and "disassemble" answers are the
    // recordings; the last source position was at address.
    void StopAt(const char* where, const char* disassemble, std::string address) {
        // Replaces the whole map, so any command other than these two makes Refresh fail.
        asker_.answers = {{"where 1\n", where}, {"disassemble\n", disassemble}};
        // After this, asked holds only the commands of this stop. The shown rows are kept, so a
        // test can see that a stop published nothing new.
        asker_.asked.clear();
        address_ = std::move(address);
        // A failure here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(refresh_.Refresh(asker_));
    }
    std::vector<std::string> RedAddresses() const {
        std::vector<std::string> red;
        for (const PaneRow& row : shown_.rows)
            if (row.changed) red.push_back(row.cells[0]);
        return red;
    }
    std::string FocusAddress() const {
        // A negative focus means that no row has it.
        return shown_.focus < 0 ? "" : shown_.rows[shown_.focus].cells[0];
    }

    RecordedAsker asker_;
    PaneRows shown_;
    std::string address_;
    std::vector<std::string> reported_;
    // Declared last, so the members its callbacks use are constructed before it and destroyed
    // after it. The address is read when the callback runs, which is why StopAt sets it before
    // calling Refresh.
    DisassemblyRefresh refresh_{{[this](PaneRows rows) { shown_ = std::move(rows); },
                                 [this](std::string_view text) { reported_.emplace_back(text); },
                                 [this] { return address_; }}};
};

TEST_F(DisassemblyRefreshTest, ListsTheFunctionWithTheCurrentInstructionInRed) {
    StopAt("where_1_in_format_number", "disassemble_format_number", "0x180");
    EXPECT_EQ(asker_.asked, (std::vector<std::string>{"where 1\n", "disassemble\n"}));
    // Neither the header nor the end line is a row.
    ASSERT_EQ(shown_.rows.size(), 87u);
    EXPECT_EQ(shown_.rows.front().cells,
              (std::vector<std::string>{"0x00000176 <+0>", "push  {r7}"}));
    EXPECT_EQ(shown_.rows[1].cells,
              (std::vector<std::string>{"0x00000178 <+2>", "sub  sp, #36  @ 0x24"}));
    // The debugger's "=> " marker goes; the address 0x180 is the row's
    // 0x00000180.
    EXPECT_EQ(RedAddresses(), std::vector<std::string>{"0x00000180 <+10>"});
    EXPECT_EQ(FocusAddress(), "0x00000180 <+10>");
    EXPECT_TRUE(reported_.empty());
}

TEST_F(DisassemblyRefreshTest, AStepInsideTheFunctionOnlyMovesTheRedRow) {
    StopAt("where_1_in_format_number", "disassemble_format_number", "0x180");
    const size_t rows = shown_.rows.size();
    // After stepi the frame line shows the address; the source position
    // says the same.
    StopAt("where_1_after_stepi", "disassemble_format_number", "0x182");
    // The function is still format_number, so the rows from the first stop are used again and only
    // the mark moves, from 0x180 to 0x182.
    EXPECT_EQ(asker_.asked, std::vector<std::string>{"where 1\n"}) << "not disassembled again";
    EXPECT_EQ(shown_.rows.size(), rows);
    EXPECT_EQ(RedAddresses(), std::vector<std::string>{"0x00000182 <+12>"});
    EXPECT_EQ(FocusAddress(), "0x00000182 <+12>");
}

// The function changes from format_number to main, so the kept rows no longer fit and both
// commands are asked.
TEST_F(DisassemblyRefreshTest, AnotherFunctionIsDisassembledAgain) {
    StopAt("where_1_in_format_number", "disassemble_format_number", "0x180");
    StopAt("where_1", "disassemble", "0x380");
    EXPECT_EQ(asker_.asked, (std::vector<std::string>{"where 1\n", "disassemble\n"}));
    EXPECT_EQ(shown_.rows.front().cells[0], "0x00000340 <+0>");
    // The frame line of where_1 has no address, so the source position 0x380 picks the row: 0x380
    // - 0x340 = 0x40, which is +64.
    EXPECT_EQ(RedAddresses(), std::vector<std::string>{"0x00000380 <+64>"});
}

TEST_F(DisassemblyRefreshTest, AStopWithoutLineInformationTakesTheFramesAddress) {
    // No source position came with this stop: the last one is older.
    StopAt("where_1_without_line_info", "disassemble_without_line_info", "0x35c");
    EXPECT_EQ(shown_.rows.front().cells[0], "0x00000424 <+0>");
    // The frame's own address 0x424 wins over the source position. The older 0x35c lies before the
    // first row and would mark nothing.
    EXPECT_EQ(RedAddresses(), std::vector<std::string>{"0x00000424 <+0>"});
}

// Both stops are identical, so only the Reset between them can cause the second "disassemble".
TEST_F(DisassemblyRefreshTest, ANewStartDisassemblesAgain) {
    StopAt("where_1_in_format_number", "disassemble_format_number", "0x180");
    refresh_.Reset();
    StopAt("where_1_in_format_number", "disassemble_format_number", "0x180");
    EXPECT_EQ(asker_.asked, (std::vector<std::string>{"where 1\n", "disassemble\n"}));
}

TEST_F(DisassemblyRefreshTest, AnAnswerWithoutAFrameOrOfAnotherShapeChangesNothing) {
    StopAt("where_1_in_format_number", "disassemble_format_number", "0x180");
    const PaneRows before = shown_;
    // The recording and address offered here belong to main, so the rows would differ from the
    // earlier ones if Refresh used either.
    StopAt("info_register_after_board_killed", "disassemble", "0x380");
    EXPECT_EQ(asker_.asked, std::vector<std::string>{"where 1\n"});
    EXPECT_EQ(shown_, before);
    EXPECT_TRUE(reported_.empty());
}

TEST_F(DisassemblyRefreshTest, AFrameLineOfAnotherShapeIsReported) {
    class OddFrame : public PaneAsker {
      public:
        std::optional<std::vector<std::string>> Ask(std::string_view command) override {
            // Refresh must stop after a frame line it cannot read, so any further command fails
            // the test.
            if (command != "where 1\n") ADD_FAILURE() << command;
            return std::vector<std::string>{"#0"};
        }
    } odd;
    // Still true, because the debugger did answer; in these tests false comes only from an Ask
    // without an answer.
    EXPECT_TRUE(refresh_.Refresh(odd));
    EXPECT_EQ(reported_, std::vector<std::string>{"Error : Invalid output for Disassemble"});
    EXPECT_TRUE(shown_.rows.empty());
}

TEST_F(DisassemblyRefreshTest, TheDebuggerEndingEndsTheRefresh) {
    // Here the debugger ends at the second question, since "disassemble" has no recording. With
    // the map cleared below, it ends at the first. Neither case publishes rows.
    asker_.answers = {{"where 1\n", "where_1"}};
    EXPECT_FALSE(refresh_.Refresh(asker_));
    asker_.answers.clear();
    EXPECT_FALSE(refresh_.Refresh(asker_));
    EXPECT_TRUE(shown_.rows.empty());
}

}  // namespace
}  // namespace corvane
