#pragma once
// The toolbars' Customize dialog: which toolbars are shown, an options page,
// and the commands of the menu bar by category.
#include <wx/dialog.h>

#include <string>
#include <vector>

class wxAuiManager;
class wxCheckBox;
class wxCheckListBox;
class wxListBox;
class wxMenuBar;

namespace corvane {

class CustomizeDialog : public wxDialog {
  public:
    CustomizeDialog(wxWindow* parent, wxAuiManager& manager, wxMenuBar& menus);
    // Shows and hides the toolbars as ticked; called when OK closes the dialog.
    void Apply();

  private:
    wxWindow* CreateToolbarsPage(wxWindow* parent);
    wxWindow* CreateCommandsPage(wxWindow* parent);
    wxWindow* CreateOptionsPage(wxWindow* parent);
    void ShowCategory(int index);

    wxAuiManager& manager_;
    wxMenuBar& menus_;
    std::vector<wxString> barNames_;  // the panes of the toolbars' list, in its order
    wxCheckListBox* toolbars_ = nullptr;
    wxListBox* commands_ = nullptr;
    wxCheckBox* tooltips_ = nullptr;
};

}  // namespace corvane
