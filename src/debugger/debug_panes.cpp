#include "debugger/debug_panes.h"

namespace corvane {

const std::array<DebugPaneInfo, kDebugPaneCount>& DebugPanes() {
    using P = DebugPane;
    constexpr auto R = PaneReading::Response;
    constexpr auto S = PaneReading::Synchronous;
    static const std::array<DebugPaneInfo, kDebugPaneCount> panes = {{
        {P::Locals, 32900, 32900, 1, R, false, "info locals\n", false},
        {P::Registers, 32902, 32901, 2, R, false, "info register\n", false},
        {P::BackTrace, 32903, 32904, 3, R, false, "backtrace\n", false},
        {P::Watch, 32905, 32906, 0, S, false, "", false},
        {P::Breakpoints, 32909, 32910, 5, R, false, "info breakpoint\n", false},
        {P::Disassembly, 32911, 32912, 0, S, false, "", false},
        {P::Memory, 32913, 32914, 6, R, true, "", false},
        {P::Pipeline, 32920, 32921, 7, R, true, "pipelineinfo\n", true},
        {P::ProcessorState, 32922, 32923, 8, R, true, "pstateinfo\n", true},
        {P::DataAccess, 32924, 32925, 9, R, true, "dataaccessinfo\n", true},
        {P::FetchData, 32926, 32927, 10, R, true, "fetchdatainfo\n", true},
        {P::InstructionQueue, 32928, 32929, 11, R, true, "iqueueinfo\n", true},
    }};
    return panes;
}

const DebugPaneInfo& PaneInfo(DebugPane pane) {
    return DebugPanes()[static_cast<size_t>(pane)];
}

std::optional<DebugPane> PaneOfWindow(int windowId) {
    for (const auto& info : DebugPanes())
        if (info.windowId == windowId) return info.pane;
    return std::nullopt;
}

std::optional<DebugPane> PaneOfShowCommand(int command) {
    for (const auto& info : DebugPanes())
        if (info.showCommand == command) return info.pane;
    return std::nullopt;
}

const std::array<DebugPane, kDebugPaneCount>& RefreshOrder() {
    using P = DebugPane;
    // The breakpoint list comes before the watch expressions here, unlike
    // in the order of the requests.
    static const std::array<DebugPane, kDebugPaneCount> order = {
        P::Locals,         P::Registers,   P::BackTrace, P::Breakpoints,
        P::Watch,          P::Disassembly, P::Memory,    P::Pipeline,
        P::ProcessorState, P::DataAccess,  P::FetchData, P::InstructionQueue};
    return order;
}

}  // namespace corvane
