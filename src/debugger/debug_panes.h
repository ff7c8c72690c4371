#pragma once
// The twelve panes that show the stopped target: their window ids, the
// commands that show them, the response kind their answers are read as and
// the debugger command that fills them. The enumeration order is the order
// in which pending refresh requests are served.
#include <array>
#include <optional>
#include <string_view>

namespace corvane {

enum class DebugPane : int {
    Locals,
    Registers,
    BackTrace,
    Watch,
    Breakpoints,
    Disassembly,
    Memory,
    Pipeline,
    ProcessorState,
    DataAccess,
    FetchData,
    InstructionQueue,
};

inline constexpr int kDebugPaneCount = 12;

// How a pane's answer is read: as a response of its kind, handed line by
// line to the pane's parser, or by a reader of its own that sends several
// commands (watch expressions, disassembly).
enum class PaneReading { Response, Synchronous };

struct DebugPaneInfo {
    DebugPane pane;
    int windowId;
    int showCommand;
    int kind;  // response kind; 0 for the synchronous ones
    PaneReading reading;
    bool beginNotice;          // the parser hears when its command has gone out
    std::string_view command;  // "" when built at the time (watch, disassembly, memory)
    bool processorView;
};

const std::array<DebugPaneInfo, kDebugPaneCount>& DebugPanes();
const DebugPaneInfo& PaneInfo(DebugPane pane);
std::optional<DebugPane> PaneOfWindow(int windowId);
std::optional<DebugPane> PaneOfShowCommand(int command);

// The order in which the panes are refreshed after every stop.
const std::array<DebugPane, kDebugPaneCount>& RefreshOrder();

}  // namespace corvane
