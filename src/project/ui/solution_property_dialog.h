#pragma once
// "Solution Property": the open solution's name and folder, read-only.
#include <wx/dialog.h>

class wxPropertyGrid;

namespace corvane {

class Solution;

class CSolutionPropertyDlg : public wxDialog {
  public:
    CSolutionPropertyDlg(wxWindow* parent, const Solution& solution);

    wxPropertyGrid* Grid() const { return grid_; }

  private:
    wxPropertyGrid* grid_ = nullptr;
};

}  // namespace corvane
