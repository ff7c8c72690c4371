#pragma once
// The "Find & Replace" dialog on one source window. Opened without a window
// it reports the internal error and shows unfilled.
#include <wx/dialog.h>

#include <memory>

#include "editor/editor_control.h"
#include "editor/replace_session.h"
#include "editor/search_state.h"
#include "editor/ui/search_dialog_parts.h"

class wxComboBox;
class wxRadioButton;

namespace corvane {

class CReplaceDialog : public wxDialog {
  public:
    CReplaceDialog(wxWindow* parent, CEditorControl* control, ReplaceHistories& histories);

  private:
    void Fill(CEditorControl& control, ReplaceHistories& histories);
    void EnableSingleSteps(bool enable);
    void OnFindNext(wxCommandEvent& event);
    void OnReplace(wxCommandEvent& event);
    void OnReplaceAll(wxCommandEvent& event);

    std::unique_ptr<ReplaceSession> session_;
    wxComboBox* find_ = nullptr;
    wxComboBox* replace_ = nullptr;
    SearchOptionBoxes options_;
    wxRadioButton* inSelection_ = nullptr;
    wxRadioButton* wholeFile_ = nullptr;
};

std::string ReplaceWithoutWindowMessage();

// Shows the dialog on the control (nullptr: no editor window).
void AskAndReplace(wxWindow* parent, CEditorControl* control, ReplaceHistories& histories);

}  // namespace corvane
