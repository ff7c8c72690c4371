#pragma once
// "Variable Property": a variable's name and type with its value broken
// down into a tree (array elements, nested groups).
#include <wx/dialog.h>

#include <string>

#include "debugger/expand_value.h"

class wxTreeCtrl;

namespace corvane {

class DebugPaneContext;

class CVariablePropertyDlg : public wxDialog {
  public:
    CVariablePropertyDlg(wxWindow* parent, const ValueNode& root);
    wxTreeCtrl* Tree() const { return tree_; }

  private:
    wxTreeCtrl* tree_;
};

// Asks the stopped debugger about the variable and shows the dialog;
// nothing happens when the target is not stopped or there is nothing to
// show (a structure).
void ShowVariableProperty(DebugPaneContext& context, const std::string& name);

}  // namespace corvane
