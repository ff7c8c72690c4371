#pragma once
// The menu bar of the main frame and its accelerator table.
#include <wx/accel.h>

#include <vector>

class wxMenu;
class wxMenuBar;

namespace corvane {

struct MainMenus {
    wxMenuBar* bar = nullptr;
    wxMenu* recentFiles = nullptr;  // filled by the document manager's file history
};

MainMenus CreateMainMenuBar();

// The frame's accelerators: they apply in the whole frame, whatever keys the
// menu texts name.
std::vector<wxAcceleratorEntry> MainAccelerators();

// Menu text of a command ("" when the menu bar does not carry it).
const char* CommandText(int command);

}  // namespace corvane
