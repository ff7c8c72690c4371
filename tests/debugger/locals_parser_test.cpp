#include "debugger/locals_parser.h"

#include <gtest/gtest.h>

#include "debugger/recorded_gdb_output.h"

namespace corvane {
namespace {

class LocalsParserTest : public testing::Test {
  protected:
    // Feeds the recorded answer as the reader does and returns the rows it
    // published at the end notice.
    PaneRows Answer(std::string_view name) {
        published_.reset();
        for (const std::string& line : test::RecordedLines(test::RecordedGdbOutput(name)))
            parser_.Take(line);
        parser_.Take(kEndSentinel);
        EXPECT_TRUE(published_.has_value()) << name;
        return published_.value_or(PaneRows{});
    }

    std::optional<PaneRows> published_;
    LocalsParser parser_{[this](PaneRows rows) { published_ = std::move(rows); }};
};

PaneRow Row(const char* name, const char* value, bool changed) {
    return {{name, value}, changed};
}

TEST_F(LocalsParserTest, AnswersInTurnShowTheLastOnesLocalsRedWhereTheyChanged) {
    const char* kGrid = "{{0x0, 0x0, 0x0, 0x0}, {0x0, 0x0, 0x0, 0x0}, {0x0, 0x0, 0x0, 0x0}}";
    const char* kMessage =
        "\"\\000\\000\\000\\000\\000\\000\\000\\000\\000\\000\\000\\000\\000\\000\\000"
        "\\000\\000\\000\\000\\000\\000\\000\\000\"";
    const char* kCube = "{{{0x1, 0x2}, {0x3, 0x4}}, {{0x5, 0x6}, {0x7, 0x8}}}";
    const std::vector<PaneRow> mainRows{
        Row("round", "0x0", false), Row("message", kMessage, false), Row("grid", kGrid, false),
        Row("led", "{on = 0x1, toggles = 0x1, name = \"STATUS\\000\"}", false)};
    struct Case {
        std::vector<const char*> answers;
        std::vector<PaneRow> rows;  // after the last answer
    };
    const Case cases[] = {
        // New locals are black, and stay black while they keep their values.
        {{"info_locals"}, mainRows},
        {{"info_locals", "info_locals"}, mainRows},
        // The inner block's i comes first and the outer i after it: both are
        // shown, and neither is red when only total changed.
        {{"info_locals_shadowed"},
         {Row("i", "0xc", false), Row("i", "0x6", false), Row("total", "0x0", false),
          Row("cube", kCube, false)}},
        {{"info_locals_shadowed", "info_locals_shadowed_next"},
         {Row("i", "0xc", false), Row("i", "0x6", false), Row("total", "0xc", true),
          Row("cube", kCube, false)}},
        // A function with other locals leaves only those.
        {{"info_locals", "info_locals_shadowed"},
         {Row("i", "0xc", false), Row("i", "0x6", false), Row("total", "0x0", false),
          Row("cube", kCube, false)}},
        {{"info_locals", "info_locals_none"}, {}},
        {{"info_locals_none", "info_locals"}, mainRows},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.answers));
        LocalsParserTest::SetUp();
        parser_.Reset();
        PaneRows rows;
        for (const char* answer : c.answers) rows = Answer(answer);
        EXPECT_EQ(rows.rows, c.rows);
    }
}

TEST_F(LocalsParserTest, ResetForgetsTheValuesOfTheLastRun) {
    Answer("info_locals_shadowed");
    parser_.Reset();
    const PaneRows rows = Answer("info_locals_shadowed_next");
    ASSERT_EQ(rows.rows.size(), 4u);
    EXPECT_FALSE(rows.rows[2].changed) << "total is new in this run";
}

}  // namespace
}  // namespace corvane
