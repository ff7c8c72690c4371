/*
 * Turns the TAB-separated answer lines of the processor views into pane rows, driven by one table
 * of layouts. Take empties its rows at the begin sentinel, sends each further line through
 * ProcessorViewRow and publishes the result at the end sentinel. ProcessorViewRow drops header
 * lines and leaves the cutting to SplitTabFields; when that fails, the line becomes a one-cell
 * message row, so an unexpected answer is still shown.
 */
#include "debugger/processor_view_parser.h"

#include <array>

namespace corvane {

namespace {

// The table is built on first use and lasts until the program ends, so a parser can keep a
// reference to its entry. In each entry the cut cells, plus one if restIsCell is set, equal the
// number of columns: DataAccess cuts 5 and adds the rest, which fills its 6 columns.
const std::array<ProcessorViewLayout, 5>& Layouts() {
    static const std::array<ProcessorViewLayout, 5> layouts = {{
        {DebugPane::Pipeline,
         "ID stage",
         5,
         false,
         "Error:PipeLine infomation",
         {{"what ", 50}, {"ID Stage", 80}, {"EX Stage", 80}, {"MEM Stage", 80}, {"WB Stage", 80}}},
        {DebugPane::ProcessorState,
         nullptr,
         1,
         true,
         "Error:Processor State infomation",
         {{"    ", 100}, {"Value", 80}}},
        {DebugPane::DataAccess,
         "CLOCK",
         5,
         true,
         "Error:Data Access infomation",
         {{"CLOCK", 50}, {"ACC", 50}, {"PC", 50}, {"ADDRESS", 60}, {"DATA", 60}, {"TYPE", 100}}},
        {DebugPane::FetchData,
         "Rdata",
         2,
         true,
         "Error:Fetch Data infomation",
         {{"   ", 50}, {"Rdata[0]", 100}, {"Rdata[1]", 100}}},
        {DebugPane::InstructionQueue,
         "[V]",
         5,
         true,
         "Error:Instruction Queue infomation",
         {{"   ", 50}, {"[V]", 40}, {"[IR]", 50}, {"[ER]", 80}, {"[PC]", 80}, {"[EF]", 50}}},
    }};
    return layouts;
}

}  // namespace

const ProcessorViewLayout& LayoutOf(DebugPane pane) {
    for (const auto& layout : Layouts())
        if (layout.pane == pane) return layout;
    // A pane outside the table gets the first layout, Pipeline, so the returned reference is valid
    // for every value.
    return Layouts().front();
}

std::optional<std::vector<std::string>> SplitTabFields(std::string_view line, int n, int skip,
                                                       std::string& rest) {
    std::vector<std::string> cells;
    for (int i = 0; i < n; ++i) {
        const size_t tab = line.find('\t');
        if (tab == std::string_view::npos) return std::nullopt;
        cells.emplace_back(line.substr(0, tab));
        // The minimum keeps the cut inside the line when the skipped character would lie past its
        // end: "ab" and a TAB with skip 1 ask for 4 characters of 3.
        line.remove_prefix(std::min(line.size(), tab + 1 + static_cast<size_t>(skip)));
    }
    rest = std::string(line);
    return cells;
}

std::optional<PaneRow> ProcessorViewRow(const ProcessorViewLayout& layout, std::string_view line) {
    if (layout.header && line.find(layout.header) != std::string_view::npos) return std::nullopt;
    // The instruction words carry a marker character after every TAB.
    const bool markedWords =
        layout.pane == DebugPane::Pipeline && line.find("IR\t") != std::string_view::npos;
    std::string rest;
    auto cells = SplitTabFields(line, layout.cells, markedWords ? 1 : 0, rest);
    if (!cells) return PaneRow{{std::string(layout.error) + ": " + std::string(line)}, false};
    if (layout.restIsCell) cells->push_back(std::move(rest));
    return PaneRow{std::move(*cells), false};
}

void ProcessorViewParser::Take(std::string_view line) {
    if (line == kBeginSentinel) {
        rows_ = PaneRows{};
        return;
    }
    if (line == kEndSentinel) {
        publish_(std::move(rows_));
        // The move leaves the rows in an unspecified state, so they are reset before the next
        // answer.
        rows_ = PaneRows{};
        return;
    }
    if (auto row = ProcessorViewRow(layout_, line)) rows_.rows.push_back(std::move(*row));
}

}  // namespace corvane
