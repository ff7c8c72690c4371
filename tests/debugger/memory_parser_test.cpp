/*
 * Feeds recorded memory dumps to MemoryParser and checks the rows it publishes. Answer() puts the
 * lines between the begin and end sentinels, as one complete answer, and returns what the callback
 * stored in shown_. The parser lives as long as the test, so a later answer is compared with the
 * one before it, and that comparison sets the changed mark.
 */
#include "debugger/memory_parser.h"

#include <gtest/gtest.h>

#include "debugger/recorded_gdb_output.h"

namespace corvane {
namespace {

using Cells = std::vector<std::string>;

class MemoryParserTest : public testing::Test {
  protected:
    PaneRows Answer(const char* recording) {
        parser_.Take(kBeginSentinel);
        for (const auto& line : test::RecordedLines(test::RecordedGdbOutput(recording)))
            parser_.Take(line);
        parser_.Take(kEndSentinel);
        return shown_;
    }

    PaneRows shown_;
    MemoryParser parser_{[this](PaneRows rows) { shown_ = std::move(rows); }};
};

TEST_F(MemoryParserTest, EveryLineIsAnAddressEightHalfwordsAndTheirCharacters) {
    struct Case {
        const char* recording;
        size_t rows;
        Cells first;
    };
    // Ten cells per row: address, eight halfwords, characters. In the banner 0x654b gives "eK" and
    // 0x206c gives ".l"; unused cells are empty strings, not left out.
    const Case cases[] = {
        {"x_32xh_ram",
         4,
         {"0x20000000 <g_delay_loops>", "0x01f4", "0x0000", "0x0001", "0x0000", "0x0000", "0x0000",
          "0x0000", "0x0000", "................"}},
        {"x_8xh",
         1,
         {"0x540", "0x01f4", "0x0000", "0x0000", "0x0000", "0x0000", "0x0000", "0x0000", "0x0000",
          "................"}},
        // "Kestrel blinky o" in memory: the high byte of each halfword first;
        // a blank (0x20) is not shown.
        {"x_8xh_banner",
         1,
         {"0x4d8 <g_banner>", "0x654b", "0x7473", "0x6572", "0x206c", "0x6c62", "0x6e69", "0x796b",
          "0x6f20", "eKtser.llbniyko."}},
        // A short line has only the halfwords it shows.
        {"x_4xh_ram",
         1,
         {"0x20000000 <g_delay_loops>", "0x01f4", "0x0000", "0x0001", "0x0000", "", "", "", "",
          "........"}},
        // The debugger's message takes the place of the halfwords.
        {"x_32xh_unmapped",
         1,
         {"0x20010000", "Cannot access memory at address 0x20010000", "", "", "", "", "", "", "",
          ""}},
        {"info_register_after_board_killed", 0, {}},
    };
    for (const Case& c : cases) {
        const PaneRows rows = Answer(c.recording);
        // The answer with no rows follows one that had a row, so a count of 0 shows that the
        // parser published an empty table instead of leaving shown_ alone.
        ASSERT_EQ(rows.rows.size(), c.rows) << c.recording;
        if (c.rows) {
            EXPECT_EQ(rows.rows[0].cells, c.first) << c.recording;
        }
        for (const PaneRow& row : rows.rows) EXPECT_FALSE(row.changed) << c.recording;
    }
}

TEST_F(MemoryParserTest, ReadingAcrossTheEndOfMemoryEndsInTheMessage) {
    const PaneRows rows = Answer("x_32xh_end_of_ram");
    ASSERT_EQ(rows.rows.size(), 3u);
    // Cell 7 is the seventh halfword, so its characters are the 13th and 14th: 0x00 gives a dot,
    // 0x6d the m, and the eighth halfword the last two dots.
    EXPECT_EQ(rows.rows[1].cells[7], "0x006d");
    EXPECT_EQ(rows.rows[1].cells[9], std::string(13, '.') + "m..");
    EXPECT_EQ(rows.rows[2].cells[1], "Cannot access memory at address 0x20010000");
    EXPECT_TRUE(HoldsHalfwords(rows.rows[1]));
    EXPECT_FALSE(HoldsHalfwords(rows.rows[2]));
}

TEST_F(MemoryParserTest, RowsWhoseHalfwordsChangedAtTheSameAddressAreRed) {
    Answer("x_32xh_ram");
    const PaneRows rows = Answer("x_32xh_ram_next_round");
    ASSERT_EQ(rows.rows.size(), 4u);
    // g_ticks, at 0x20000004, counted another round.
    EXPECT_EQ(rows.rows[0].cells[3], "0x0002");
    // One halfword going from 0x0001 to 0x0002 marks the whole row; PaneRow has a single flag for
    // all its cells.
    EXPECT_TRUE(rows.rows[0].changed);
    for (size_t i = 1; i < rows.rows.size(); ++i) EXPECT_FALSE(rows.rows[i].changed) << i;

    // Rows at other addresses are not compared; the same values again are black.
    EXPECT_FALSE(Answer("x_8xh").rows[0].changed);
    for (const PaneRow& row : Answer("x_32xh_ram_next_round").rows) EXPECT_FALSE(row.changed);
}

TEST_F(MemoryParserTest, ANewStartForgetsThePreviousRows) {
    Answer("x_32xh_ram");
    // Without this the first row would be red, as in the test above.
    parser_.Reset();
    for (const PaneRow& row : Answer("x_32xh_ram_next_round").rows) EXPECT_FALSE(row.changed);
}

}  // namespace
}  // namespace corvane
