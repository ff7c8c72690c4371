#pragma once
// The five processor-model views: each answer is a TAB-separated table whose
// lines become the rows of a list pane.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "debugger/debug_panes.h"
#include "debugger/pane_rows.h"
#include "debugger/response_parser.h"

namespace corvane {

struct ProcessorViewLayout {
    DebugPane pane;
    const char* header;  // text that marks the header line; nullptr: none
    int cells;           // cells cut off at TABs
    bool restIsCell;     // the text after the last of them is one more cell
    const char* error;   // the message of a line that lacks a TAB
    std::vector<ListColumn> columns;
};

const ProcessorViewLayout& LayoutOf(DebugPane pane);

// The first n TAB-ended cells of the line; skip characters more are dropped
// after each TAB. The rest of the line goes to rest. Nothing when a TAB is
// missing.
std::optional<std::vector<std::string>> SplitTabFields(std::string_view line, int n, int skip,
                                                       std::string& rest);

// One answer line as a row; nothing for the header. A line that lacks a TAB
// (an error answer, "Undefined command", a model that prints otherwise) is
// one cell: the view's message and the line.
std::optional<PaneRow> ProcessorViewRow(const ProcessorViewLayout& layout, std::string_view line);

class ProcessorViewParser : public ResponseParser {
  public:
    ProcessorViewParser(DebugPane pane, PublishPaneRows publish)
        : layout_(LayoutOf(pane)), publish_(std::move(publish)) {}
    void Take(std::string_view line) override;

  private:
    const ProcessorViewLayout& layout_;
    PublishPaneRows publish_;
    PaneRows rows_;
};

}  // namespace corvane
