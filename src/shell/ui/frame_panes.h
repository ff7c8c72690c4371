#pragma once
// The eighteen docking panes of the main frame. Panes that are "tabbed
// together" share one notebook pane (a group); the others are panes of their
// own. A closed pane keeps its window, so its contents survive until it is
// shown again.
#include <wx/font.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

class wxAuiManager;
class wxAuiNotebook;
class wxAuiNotebookEvent;
class wxWindow;

namespace corvane {

namespace pane {
enum : int {
    SolutionExplorer = 32847,
    ClassView = 32850,
    Build = 32849,
    Find1 = 32882,
    Find2 = 32883,
    Debug = 32884,
    Locals = 32900,
    Expressions = 32905,
    Registers = 32902,
    BackTrace = 32903,
    Memory = 32913,
    BreakpointInfo = 32909,
    Disassembly = 32911,
    Pipeline = 32920,
    ProcessorState = 32922,
    DataAccess = 32924,
    FetchData = 32926,
    InstructionQueue = 32928,
};
}  // namespace pane

struct PaneEntry {
    int id;
    const char* caption;
    const char* group;  // "" for a pane of its own
};

const std::vector<PaneEntry>& PaneTable();
// The twelve panes of a debug session, closed at start and when it ends.
const std::vector<int>& DebugPaneIds();

// Creates the window of a pane; a subsystem that owns a pane's contents
// registers its own factory before the frame is built.
using PaneFactory = std::function<wxWindow*(wxWindow* parent, const wxFont& paneFont)>;
void RegisterPaneFactory(int id, PaneFactory factory);

class FramePanes {
  public:
    FramePanes(wxAuiManager& manager, wxWindow* frame, const wxFont& paneFont);

    // Creates every pane window and lays out the default arrangement.
    void CreateDefaultLayout();
    wxWindow* Window(int id) const;
    bool IsShown(int id) const;
    void Show(int id);
    void Close(int id);
    void CloseDebugPanes();

    std::string SaveLayout() const;
    // Applies a stored layout; false (nothing changed) when it cannot be read.
    bool LoadLayout(const std::string& record);

  private:
    wxAuiNotebook* Group(const std::string& name) const;
    // Gives the docks the sizes a layout recorded ("dock_size(...)=N|"...).
    void ApplyDockSizes(const std::string& sizes);
    void OnPageClose(wxAuiNotebookEvent& event);

    wxAuiManager& manager_;
    wxWindow* frame_;
    wxFont paneFont_;
    std::map<int, wxWindow*> windows_;
    std::map<std::string, wxAuiNotebook*> groups_;
};

}  // namespace corvane
