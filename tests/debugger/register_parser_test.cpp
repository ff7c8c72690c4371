/*
 * Feeds recorded register listings to RegisterParser and checks the name, hex and decimal cells of
 * its rows, and which rows are marked as changed. The fixture's parser keeps its registers from
 * one answer to the next until Reset(); the changed marks, and the rows that outlast an answer
 * without registers, both rest on that. The last test calls CutRegisterLine and DecimalValue
 * directly, without a parser.
 */
#include "debugger/register_parser.h"

#include <gtest/gtest.h>

#include "debugger/recorded_gdb_output.h"

namespace corvane {
namespace {

class RegisterParserTest : public testing::Test {
  protected:
    // The rows the pane shows after the recorded answer.
    PaneRows Answer(const char* recording) {
        for (const auto& line : test::RecordedLines(test::RecordedGdbOutput(recording)))
            parser_.Take(line);
        parser_.Take(kEndSentinel);
        return shown_;
    }
    static const PaneRow& Row(const PaneRows& rows, const std::string& name) {
        for (const PaneRow& row : rows.rows)
            if (row.cells[0] == name) return row;
        // Static, because the function returns a reference and a local row would be gone by then.
        // A missing name is reported and the test carries on.
        static const PaneRow none;
        ADD_FAILURE() << "no register " << name;
        return none;
    }

    PaneRows shown_;
    RegisterParser parser_{[this](PaneRows rows) { shown_ = std::move(rows); }};
};

TEST_F(RegisterParserTest, EveryRegisterBecomesARowWithItsDecimalValue) {
    const PaneRows rows = Answer("info_register");
    ASSERT_EQ(rows.rows.size(), 17u);
    struct Case {
        const char* name;
        const char* hex;
        const char* decimal;
    };
    // The debugger prints both columns in hex (radix 16); "pc" carries a
    // symbol after its value.
    const Case cases[] = {
        {"r0", "0x2000ff94", "536936340"},
        {"r1", "0x1", "1"},
        {"r5", "0x0", "0"},
        {"sp", "0x2000ff90", "536936336"},
        {"pc", "0x380", "896"},
        {"xpsr", "0x1000000", "16777216"},
    };
    // The decimal cell is worked out from the hex text: 0x380 is 3 * 256 + 8 * 16 = 896.
    for (const Case& c : cases)
        EXPECT_EQ(Row(rows, c.name).cells, (std::vector<std::string>{c.name, c.hex, c.decimal}));
    EXPECT_EQ(rows.rows.front().cells[0], "r0") << "in the debugger's order";
    EXPECT_EQ(rows.rows.back().cells[0], "xpsr");
    for (const PaneRow& row : rows.rows) EXPECT_FALSE(row.changed) << row.cells[0];
}

TEST_F(RegisterParserTest, RegistersAStepChangedAreRed) {
    const PaneRows before = Answer("info_register_in_format_number");
    const PaneRows after = Answer("info_register_after_stepi");
    ASSERT_EQ(after.rows.size(), before.rows.size());
    std::vector<std::string> red;
    for (const PaneRow& row : after.rows)
        if (row.changed) red.push_back(row.cells[0]);
    EXPECT_EQ(red, (std::vector<std::string>{"r3", "pc", "xpsr"}));
    // The next answer with the same values draws them black again.
    const PaneRows again = Answer("info_register_after_stepi");
    for (const PaneRow& row : again.rows) EXPECT_FALSE(row.changed) << row.cells[0];
    // Compares whole tables: apart from the cleared marks, the repeated answer must give the same
    // cells in the same order.
    EXPECT_EQ(again, [&] {
        PaneRows black = after;
        for (PaneRow& row : black.rows) row.changed = false;
        return black;
    }());
}

TEST_F(RegisterParserTest, MessagesWithNoAreNotRegisters) {
    Answer("info_register");
    // This recording adds no rows of its own, so the 17 are those of the first answer; after
    // Reset() nothing is left to show.
    const PaneRows rows = Answer("info_register_after_board_killed");
    EXPECT_EQ(rows.rows.size(), 17u) << "a register stays until the next start";
    parser_.Reset();
    EXPECT_TRUE(Answer("info_register_after_board_killed").rows.empty());
}

TEST_F(RegisterParserTest, ANewStartForgetsTheRegisters) {
    Answer("info_register_in_format_number");
    // The same two recordings turn r3, pc and xpsr red when no Reset() comes between them.
    parser_.Reset();
    const PaneRows rows = Answer("info_register_after_stepi");
    for (const PaneRow& row : rows.rows) EXPECT_FALSE(row.changed) << row.cells[0];
}

TEST(RegisterLineTest, FieldsAreCutToTheirLimits) {
    // The name is cut to 11 characters and the hex to 19, 0x included. That leaves 17 digits, but
    // the first is 0, so the value still fits in 64 bits.
    const auto entry = CutRegisterLine("a_very_long_register_name 0x0123456789abcdef0123 1 <x>");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->name, "a_very_long");
    EXPECT_EQ(entry->hex, "0x0123456789abcdef0");
    EXPECT_EQ(entry->natural, "1");
    EXPECT_EQ(DecimalValue(*entry), "1311768467463790320") << "from the hex value as cut";
}

}  // namespace
}  // namespace corvane
