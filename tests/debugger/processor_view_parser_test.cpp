// The processor-model views fed with the kit debugger's recorded answers:
// at the reset handler and after three single instructions.
#include "debugger/processor_view_parser.h"

#include <gtest/gtest.h>

#include "debugger/recorded_gdb_output.h"

namespace corvane::test {
namespace {

// The rows the view shows for a recorded answer (begin, lines, end).
PaneRows Parse(DebugPane pane, const std::string& recording) {
    PaneRows shown;
    int published = 0;
    ProcessorViewParser parser(pane, [&](PaneRows rows) {
        shown = std::move(rows);
        ++published;
    });
    parser.Take(kBeginSentinel);
    for (const std::string& line : RecordedLines(RecordedGdbOutput(recording))) parser.Take(line);
    parser.Take(kEndSentinel);
    EXPECT_EQ(published, 1) << recording;
    return shown;
}

using Cells = std::vector<std::string>;

Cells Row(const PaneRows& rows, size_t index) {
    return index < rows.rows.size() ? rows.rows[index].cells : Cells{"<no row>"};
}

TEST(ProcessorViews, RecordedAnswersBecomeRowsWithoutTheirHeaders) {
    const struct {
        DebugPane pane;
        const char* recording;
        size_t rows;
        size_t index;
        Cells cells;
    } cases[] = {
        {DebugPane::Pipeline,
         "pipelineinfo",
         4,
         0,
         {"PC", "0000036e", "0000036c", "0000036a", "00000368"}},
        // The instruction words lose the marker after every TAB.
        {DebugPane::Pipeline, "pipelineinfo", 4, 1, {"IR", "2301", "bf0c", "2b00", "687b"}},
        {DebugPane::Pipeline,
         "pipelineinfo_at_reset",
         4,
         1,
         {"IR", "480d", "bubble", "bubble", "bubble"}},
        {DebugPane::Pipeline,
         "pipelineinfo_at_reset",
         4,
         2,
         {"ASM", "ldr r0, [pc, #52] @ (0x78)", "bubble", "bubble", "bubble"}},
        // Every line of the state is a row: nothing is a header there.
        {DebugPane::ProcessorState, "pstateinfo", 19, 0, {"core", "kestrel"}},
        {DebugPane::ProcessorState, "pstateinfo", 19, 18, {"next", "moveq r3, #1"}},
        {DebugPane::DataAccess,
         "dataaccessinfo",
         1,
         0,
         {"3", "1", "00000368", "2000ff94", "00000000", "LOAD word"}},
        {DebugPane::DataAccess,
         "dataaccessinfo_at_reset",
         1,
         0,
         {"1", "1", "00000040", "00000078", "20010000", "LOAD word (next)"}},
        {DebugPane::FetchData, "fetchdatainfo", 2, 1, {"00000370", "b2db2300", "1d3b461a"}},
        {DebugPane::InstructionQueue,
         "iqueueinfo",
         4,
         3,
         {"Q3", "1", "461a", "----", "00000374", "0"}},
    };
    for (const auto& c : cases) {
        const PaneRows rows = Parse(c.pane, c.recording);
        EXPECT_EQ(rows.rows.size(), c.rows) << c.recording;
        EXPECT_EQ(Row(rows, c.index), c.cells) << c.recording << " row " << c.index;
    }
}

// An answer that is not a table (the model missing from a debugger, or a
// line without its TABs) shows as one cell with the view's message; the
// session goes on.
TEST(ProcessorViews, ALineWithoutItsTabsIsShownWithTheViewsMessage) {
    const std::string undefined = RecordedLines(RecordedGdbOutput("unknown_command")).at(0);
    const struct {
        DebugPane pane;
        const char* message;
    } views[] = {
        {DebugPane::Pipeline, "Error:PipeLine infomation"},
        {DebugPane::ProcessorState, "Error:Processor State infomation"},
        {DebugPane::DataAccess, "Error:Data Access infomation"},
        {DebugPane::FetchData, "Error:Fetch Data infomation"},
        {DebugPane::InstructionQueue, "Error:Instruction Queue infomation"},
    };
    for (const auto& v : views) {
        const auto row = ProcessorViewRow(LayoutOf(v.pane), undefined);
        ASSERT_TRUE(row) << v.message;
        EXPECT_EQ(row->cells, Cells{std::string(v.message) + ": " + undefined});
    }
    // A fetch line that lost its last TAB is short of the cells it needs.
    std::string fetch = RecordedLines(RecordedGdbOutput("fetchdatainfo")).at(1);
    fetch.erase(fetch.find('\t'), 1);
    fetch.erase(fetch.find('\t'), 1);
    EXPECT_EQ(ProcessorViewRow(LayoutOf(DebugPane::FetchData), fetch)->cells,
              Cells{"Error:Fetch Data infomation: " + fetch});
}

TEST(ProcessorViews, TheRestOfALineIsOneCellWhereTheViewSaysSo) {
    // A second TAB in a state line stays in its value cell.
    EXPECT_EQ(ProcessorViewRow(LayoutOf(DebugPane::ProcessorState), "pc\t0000036e\textra")->cells,
              (Cells{"pc", "0000036e\textra"}));
    // The pipeline drops what follows its fifth cell.
    const std::string pc = RecordedLines(RecordedGdbOutput("pipelineinfo")).at(1);
    EXPECT_EQ(ProcessorViewRow(LayoutOf(DebugPane::Pipeline), pc + "tail")->cells.size(), 5u);
}

TEST(ProcessorViews, AnAnswerWithoutLinesLeavesTheViewEmpty) {
    PaneRows shown{{PaneRow{{"old"}, false}}, -1};
    ProcessorViewParser parser(DebugPane::FetchData,
                               [&](PaneRows rows) { shown = std::move(rows); });
    parser.Take(kBeginSentinel);
    parser.Take(kEndSentinel);
    EXPECT_TRUE(shown.rows.empty());
}

TEST(ProcessorViews, ColumnTitlesAreTheViewsOwn) {
    auto titles = [](DebugPane pane) {
        Cells t;
        for (const auto& c : LayoutOf(pane).columns) t.emplace_back(c.title);
        return t;
    };
    EXPECT_EQ(titles(DebugPane::Pipeline),
              (Cells{"what ", "ID Stage", "EX Stage", "MEM Stage", "WB Stage"}));
    EXPECT_EQ(titles(DebugPane::ProcessorState), (Cells{"    ", "Value"}));
    EXPECT_EQ(titles(DebugPane::FetchData), (Cells{"   ", "Rdata[0]", "Rdata[1]"}));
    EXPECT_EQ(titles(DebugPane::InstructionQueue),
              (Cells{"   ", "[V]", "[IR]", "[ER]", "[PC]", "[EF]"}));
}

}  // namespace
}  // namespace corvane::test
