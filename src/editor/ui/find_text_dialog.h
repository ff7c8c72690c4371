#pragma once
// The "Find Text" dialog: a text with its options and direction, searched
// in one source window; it closes on the first match.
#include <wx/dialog.h>

#include "editor/editor_control.h"
#include "editor/search_state.h"
#include "editor/ui/search_dialog_parts.h"

class wxComboBox;
class wxRadioButton;

namespace corvane {

class CFindTextDialog : public wxDialog {
  public:
    CFindTextDialog(wxWindow* parent, CEditorControl& control, FindState& state);

  private:
    void OnFind(wxCommandEvent& event);

    CEditorControl& control_;
    FindState& state_;
    wxComboBox* text_ = nullptr;
    SearchOptionBoxes options_;
    wxRadioButton* up_ = nullptr;
};

// Shows the dialog; true when it found (and selected) a match.
bool AskAndFindText(wxWindow* parent, CEditorControl& control, FindState& state);

}  // namespace corvane
