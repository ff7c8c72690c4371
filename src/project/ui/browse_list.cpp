#include "project/ui/browse_list.h"

#include <wx/button.h>
#include <wx/editlbox.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>

#include "common/show_message.h"

namespace corvane {

namespace {

wxArrayString ToArray(const std::vector<std::string>& names) {
    wxArrayString array;
    for (const std::string& name : names) array.Add(wxString::FromUTF8(name.c_str()));
    return array;
}

}  // namespace

BrowseList::BrowseList(wxWindow* parent, const wxString& label,
                       const std::vector<std::string>& names, EntryCheck check, Browse browse)
    : wxPanel(parent), check_(std::move(check)), browse_(std::move(browse)) {
    list_ = new wxEditableListBox(this, wxID_ANY, label);
    list_->SetStrings(ToArray(names));
    auto* button = new wxButton(this, wxID_ANY, "Browse...");
    button->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { AddBrowsed(browse_()); });
    list_->GetListCtrl()->Bind(wxEVT_LIST_END_LABEL_EDIT, &BrowseList::OnEdited, this);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(list_, 1, wxEXPAND);
    sizer->Add(button, 0, wxALIGN_RIGHT | wxTOP, 5);
    SetSizer(sizer);
}

std::vector<std::string> BrowseList::Names() const {
    wxArrayString strings;
    list_->GetStrings(strings);
    std::vector<std::string> names;
    for (const wxString& s : strings) names.emplace_back(s.utf8_string());
    return names;
}

void BrowseList::Accept(std::vector<std::string>& names, size_t index) {
    if (auto refusal = check_(names, index)) {
        ShowMessage(*refusal);
        names.erase(names.begin() + long(index));
        return;
    }
    entered_.insert(names[index]);
}

void BrowseList::OnEdited(wxListEvent& event) {
    const wxString label = event.GetLabel();
    if (event.IsEditCancelled() || label.empty() || event.GetIndex() < 0) {
        event.Skip();
        return;
    }
    std::vector<std::string> names = Names();
    const size_t index = size_t(event.GetIndex());
    if (index >= names.size()) names.resize(index + 1);  // the row for a new entry
    names[index] = label.utf8_string();
    if (auto refusal = check_(names, index)) {
        // A vetoed edit leaves the entry as it was (the new-entry row empty,
        // without the row the list would add after it).
        event.Veto();
        CallAfter([refusal] { ShowMessage(*refusal); });
        return;
    }
    event.Skip();
    entered_.insert(names[index]);
    // The list takes the typed text after this event; the checked one wins.
    CallAfter([this, names] { list_->SetStrings(ToArray(names)); });
}

void BrowseList::AddBrowsed(const std::vector<std::string>& paths) {
    std::vector<std::string> names = Names();
    for (const std::string& path : paths) {
        if (path.empty()) continue;
        names.push_back(path);
        Accept(names, names.size() - 1);
    }
    list_->SetStrings(ToArray(names));
}

}  // namespace corvane
