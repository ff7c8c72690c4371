#pragma once
// "Select Project to active": the solution's entries as a check list with
// the active one checked; one click picks the entry to make active, and
// "Remove" takes the highlighted entry out of the solution.
#include <functional>
#include <string>
#include <vector>

#include "project/ui/placed_dialog.h"

class wxCheckListBox;

namespace corvane {

inline constexpr const char* kSelectActiveProjectPlacement = "CSelectActiveProjectlg";

class CSelectActiveProjectDlg : public PlacedDialog {
  public:
    // Takes the entry at the index out of the solution and returns the
    // position the selection moves to (-1 when no entry is left).
    using RemoveEntry = std::function<int(int index)>;

    CSelectActiveProjectDlg(wxWindow* parent, SettingsStore& store,
                            const std::vector<std::string>& entryNames, int activeIndex,
                            RemoveEntry removeEntry);

    // The position picked last (-1 when none), and whether the user clicked
    // an entry or removed one (only then does the choice count).
    int Selection() const { return selection_; }
    bool SelectionTouched() const { return touched_; }

    wxCheckListBox* EntryList() const { return list_; }

  private:
    void OnEntryClicked(wxCommandEvent& event);
    void OnRemove(wxCommandEvent&);
    void Select(int index);

    wxCheckListBox* list_ = nullptr;
    RemoveEntry removeEntry_;
    int selection_ = -1;
    bool touched_ = false;
};

}  // namespace corvane
