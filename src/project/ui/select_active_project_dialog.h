#pragma once
// "Select Project to active": the solution's entries as a check list with
// the active one checked; one click picks the entry to make active, and
// "Remove" takes the highlighted entry off the list. The dialog only
// collects the choices: its caller applies them when it closes with OK.
#include <string>
#include <vector>

#include "project/ui/placed_dialog.h"

class wxCheckListBox;

namespace corvane {

inline constexpr const char* kSelectActiveProjectPlacement = "CSelectActiveProjectlg";

class CSelectActiveProjectDlg : public PlacedDialog {
  public:
    CSelectActiveProjectDlg(wxWindow* parent, SettingsStore& store,
                            const std::vector<std::string>& entryNames, int activeIndex);

    // Entries are named by their position in the list the dialog was given.
    // The entry picked last (-1 when none), and whether the user clicked an
    // entry or removed one (only then does the choice count).
    int Selection() const;
    bool SelectionTouched() const { return touched_; }
    // The entries removed, in the order the user removed them.
    const std::vector<int>& Removed() const { return removed_; }

    wxCheckListBox* EntryList() const { return list_; }

  private:
    void OnEntryClicked(wxCommandEvent& event);
    void OnRemove(wxCommandEvent&);
    void Select(int row);

    wxCheckListBox* list_ = nullptr;
    std::vector<int> rows_;  // the entry shown in each row of the list
    std::vector<int> removed_;
    int selectedRow_ = -1;
    bool touched_ = false;
};

}  // namespace corvane
