#pragma once
// The Local Variable and Expressions panes: their windows, the parser of
// "info locals", the watch refresh, and the Property and Variable Property
// dialogs they open.
#include <vector>

#include "debugger/ui/debug_list_pane.h"

namespace corvane {

class DebugPaneContext;

// "Name" and "Value", as both panes show them.
const std::vector<ListColumn>& VariableColumns();

// Registers the panes' windows and their readers; before the frame makes
// its panes.
void InstallVariablePanes(DebugPaneContext& context);

}  // namespace corvane
