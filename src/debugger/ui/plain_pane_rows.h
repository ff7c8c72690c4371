#pragma once
// Puts the rows of a debugger answer into a debug pane's window as plain
// text: one list row each, or one text line each.
#include <string>
#include <vector>

class wxWindow;

namespace corvane {

void ShowPlainRows(wxWindow* pane, const std::vector<std::string>& rows);

}  // namespace corvane
