#pragma once
// "Property": a watch expression's type, name and value as three lines of
// text.
#include <wx/dialog.h>

#include <string>
#include <vector>

namespace corvane {

class DebugPaneContext;

class CPropertyDlg : public wxDialog {
  public:
    CPropertyDlg(wxWindow* parent, const std::vector<std::string>& lines);
};

// Asks the stopped debugger for the expression's type and shows the box;
// nothing happens when the target is not stopped or no answer came.
void ShowExpressionProperty(DebugPaneContext& context, const std::string& expression,
                            const std::string& value);

}  // namespace corvane
