#pragma once
// The "Page Setup" dialog of a source window: the four page margins in the
// locale's unit, and a button to the platform's own page setup for the
// paper and the printer (which has no margin fields here).
#include <wx/dialog.h>

#include "editor/print_layout.h"

class wxTextCtrl;

namespace corvane {

class CPageSetupDialog : public wxDialog {
  public:
    CPageSetupDialog(wxWindow* parent, const PrintMargins& margins, bool metric);

    // The margins entered; valid after OK.
    const PrintMargins& Margins() const { return margins_; }
    // Takes the fields' texts; false (with the first bad field focused)
    // when one is not a margin.
    bool TakeFields();

    wxTextCtrl* Field(int side) const { return fields_[side]; }

  private:
    void ChoosePaper();

    PrintMargins margins_;
    bool metric_;
    wxTextCtrl* fields_[4] = {};
};

// Shows the dialog; on OK the view's margins become the ones entered.
bool AskPageSetup(wxWindow* parent, PrintMargins& margins);

}  // namespace corvane
