#pragma once
// The Breakpoint Info pane: the debugger's breakpoint table, one row per line
// of its "info breakpoint" answer, under a toolbar that adds a breakpoint
// through the debugger or deletes the selected one. A click on a row shows
// the breakpoint's source line.
#include <wx/panel.h>

#include <functional>
#include <string>
#include <vector>

class wxListBox;
class wxToolBar;

namespace corvane {

inline constexpr int kAddBreakpointCommand = 32907;
inline constexpr int kRemoveSelectedBreakpointCommand = 32908;

struct BreakpointInfoActions {
    // Shows the file at the line (relative names are the project's).
    std::function<void(const std::string& file, int line)> openAt;
    // Writes a command line to the debugger.
    std::function<void(const std::string& text)> sendCommand;
    // Takes the breakpoint off the project's list and off its editor marker.
    std::function<void(const std::string& file, const std::string& line)> removeBreakpoint;
    // The debugger runs and waits for a command: the toolbar works only then.
    std::function<bool()> canTalk;
};

class CBreakpointInfoPane : public wxPanel {
  public:
    CBreakpointInfoPane(wxWindow* parent, BreakpointInfoActions actions);

    // Replaces the rows with the lines of a debugger answer.
    void SetRows(const std::vector<std::string>& responseLines);
    void Clear();

    wxListBox* Rows() const { return rows_; }
    wxToolBar* Tools() const { return tools_; }

  private:
    void OnLeftDown(wxMouseEvent& event);
    void ShowSelectedPosition();
    void OnAdd(wxCommandEvent&);
    void OnRemoveSelected(wxCommandEvent&);

    BreakpointInfoActions actions_;
    wxToolBar* tools_;
    wxListBox* rows_;
};

}  // namespace corvane
