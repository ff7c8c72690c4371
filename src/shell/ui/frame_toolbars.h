#pragma once
// The six toolbars of the main frame, docked at the top in two rows.
#include <string>
#include <vector>

class wxAuiManager;
class wxWindow;

namespace corvane {

struct ToolbarEntry {
    const char* name;          // also the pane name under which the layout is stored
    std::vector<int> buttons;  // command numbers; 0 is a separator
    int row;
    int position;
};

const std::vector<ToolbarEntry>& ToolbarTable();

// Creates every toolbar as a pane of the manager.
void AddToolbars(wxAuiManager& manager, wxWindow* parent);

}  // namespace corvane
