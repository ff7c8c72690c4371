#include "project/ui/select_active_project_dialog.h"

#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/sizer.h>

#include <algorithm>

namespace corvane {

CSelectActiveProjectDlg::CSelectActiveProjectDlg(wxWindow* parent, SettingsStore& store,
                                                 const std::vector<std::string>& entryNames,
                                                 int activeIndex)
    : PlacedDialog(parent, "Select Project to active", store, kSelectActiveProjectPlacement) {
    list_ = new wxCheckListBox(this, wxID_ANY);
    for (const auto& name : entryNames) {
        rows_.push_back(static_cast<int>(rows_.size()));
        list_->Append(wxString::FromUTF8(name.c_str()));
    }
    list_->SetMinSize(wxSize(300, 160));

    auto* buttons = new wxBoxSizer(wxVERTICAL);
    buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxEXPAND | wxBOTTOM, 5);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxEXPAND | wxBOTTOM, 5);
    buttons->Add(new wxButton(this, wxID_REMOVE, "Remove"), 0, wxEXPAND);

    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(list_, 1, wxEXPAND | wxALL, 10);
    top->Add(buttons, 0, wxTOP | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(top);

    if (activeIndex >= 0 && activeIndex < static_cast<int>(list_->GetCount())) {
        selectedRow_ = activeIndex;
        list_->Check(static_cast<unsigned>(activeIndex));
        list_->SetSelection(activeIndex);
    }
    list_->Bind(wxEVT_LISTBOX, &CSelectActiveProjectDlg::OnEntryClicked, this);
    list_->Bind(wxEVT_CHECKLISTBOX, &CSelectActiveProjectDlg::OnEntryClicked, this);
    Bind(wxEVT_BUTTON, &CSelectActiveProjectDlg::OnRemove, this, wxID_REMOVE);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { Finish(wxID_OK); }, wxID_OK);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { Finish(wxID_CANCEL); }, wxID_CANCEL);
    RestorePlacement();
}

void CSelectActiveProjectDlg::OnEntryClicked(wxCommandEvent& event) {
    int index = event.GetInt();
    if (index < 0 || index >= static_cast<int>(list_->GetCount())) return;
    Select(index);
    touched_ = true;
}

int CSelectActiveProjectDlg::Selection() const {
    return selectedRow_ >= 0 ? rows_[static_cast<size_t>(selectedRow_)] : -1;
}

void CSelectActiveProjectDlg::OnRemove(wxCommandEvent&) {
    int row = list_->GetSelection();
    if (row == wxNOT_FOUND) return;
    removed_.push_back(rows_[static_cast<size_t>(row)]);
    rows_.erase(rows_.begin() + row);
    list_->Delete(static_cast<unsigned>(row));
    touched_ = true;
    // The selection moves to the entry before the removed one, or to the new first.
    Select(rows_.empty() ? -1 : std::max(row - 1, 0));
}

void CSelectActiveProjectDlg::Select(int row) {
    selectedRow_ = row;
    for (unsigned i = 0; i < list_->GetCount(); ++i) list_->Check(i, static_cast<int>(i) == row);
    if (row >= 0) list_->SetSelection(row);
}

}  // namespace corvane
