#pragma once
// The panes that show the machine while the target is stopped: registers,
// the call stack, the current function's machine code and a memory dump.
namespace corvane {

class DebugPaneContext;

// Registers the four panes' windows, parsers and refresher; called before
// the frame makes its panes.
void InstallMachinePanes(DebugPaneContext& context);

}  // namespace corvane
