#pragma once
// "Breakpoint List": the active project's breakpoints, one row each, with
// buttons that remove the selected ones or all of them.
#include <wx/dialog.h>

#include <functional>
#include <string>

class wxListCtrl;

namespace corvane {

class Project;

inline constexpr char kBreakpointListTitle[] = "Breakpoint List";
inline constexpr int kRemoveBreakpointsId = wxID_HIGHEST + 1;
inline constexpr int kRemoveAllBreakpointsId = wxID_HIGHEST + 2;

// What a removal does beyond the project's list.
struct BreakpointListActions {
    // Deletes the breakpoint marker of that line in every open document
    // titled exactly file.
    std::function<void(const std::string& file, const std::string& line)> removeMarker;
    // Writes a command to the running debugger; called only when debugging.
    std::function<void(const std::string& text)> sendToDebugger;
    bool debugging = false;
};

class CBreakpointListDlg : public wxDialog {
  public:
    CBreakpointListDlg(wxWindow* parent, Project& project, BreakpointListActions actions);
    wxListCtrl* List() const { return list_; }

  private:
    void OnRemove(wxCommandEvent&);
    void OnRemoveAll(wxCommandEvent&);
    void Forget(const std::string& file, const std::string& line);

    Project& project_;
    BreakpointListActions actions_;
    wxListCtrl* list_;
};

void ShowBreakpointList(wxWindow* parent, Project& project, BreakpointListActions actions);

}  // namespace corvane
