#pragma once
// The small dialogs of the downloader: "Select Mode", "Max View Length" and
// the text questions a mode asks.
#include <wx/dialog.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class wxCheckListBox;

namespace corvane {

class HexFieldCtrl;

// The mode list with check boxes, of which one at most is checked.
class SelectModeDialog : public wxDialog {
  public:
    // checked: the index in names, or -1 for none.
    SelectModeDialog(wxWindow* parent, const std::vector<std::string>& names, int checked);
    int Checked() const;
    wxCheckListBox& List() { return *list_; }

  private:
    void CheckOnly(int index);
    wxCheckListBox* list_;
};

class MaxViewLengthDialog : public wxDialog {
  public:
    MaxViewLengthDialog(wxWindow* parent, uint32_t current, const wxFont& font);
    std::optional<uint32_t> Value() const;
    HexFieldCtrl& Field() { return *field_; }

  private:
    HexFieldCtrl* field_;
};

// Labelled text fields in one dialog; nothing when cancelled.
std::optional<std::vector<std::string>> AskTextsDialog(wxWindow* parent, const std::string& title,
                                                       const std::vector<std::string>& labels,
                                                       const std::vector<std::string>& initial);

}  // namespace corvane
