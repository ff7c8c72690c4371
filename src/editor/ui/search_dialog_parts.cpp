#include "editor/ui/search_dialog_parts.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "editor/sci.h"

namespace corvane {

void SearchOptionBoxes::Create(wxWindow* parent, wxSizer* sizer) {
    wholeWord = new wxCheckBox(parent, wxID_ANY, "&Match whole word only");
    matchCase = new wxCheckBox(parent, wxID_ANY, "Match case");
    regularExpression = new wxCheckBox(parent, wxID_ANY, "&Regular expression");
    for (wxCheckBox* box : {wholeWord, matchCase, regularExpression}) sizer->Add(box, 0, wxALL, 3);
}

int SearchOptionBoxes::Flags() const {
    int flags = 0;
    if (wholeWord->GetValue()) flags |= sci::SCFIND_WHOLEWORD;
    if (matchCase->GetValue()) flags |= sci::SCFIND_MATCHCASE;
    if (regularExpression->GetValue()) flags |= sci::SCFIND_REGEXP;
    return flags;
}

wxComboBox* AddTextCombo(wxWindow* parent, wxSizer* sizer, const char* label,
                         const std::vector<std::string>& entries) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* text = new wxStaticText(parent, wxID_ANY, label, wxDefaultPosition, wxSize(100, -1));
    auto* combo = new wxComboBox(parent, wxID_ANY, "", wxDefaultPosition, wxSize(260, -1));
    for (const std::string& entry : entries) combo->Append(wxString::FromUTF8(entry));
    if (!entries.empty()) combo->SetSelection(0);
    row->Add(text, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    row->Add(combo, 1, wxEXPAND);
    sizer->Add(row, 0, wxEXPAND | wxALL, 6);
    return combo;
}

std::string ComboText(const wxComboBox* combo) {
    return combo->GetValue().utf8_string();
}

void AddIfNotListed(wxComboBox* combo, const std::string& text) {
    const wxString entry = wxString::FromUTF8(text);
    if (combo->FindString(entry, true) == wxNOT_FOUND) combo->Append(entry);
}

void FinishDialog(wxDialog& dialog, int code) {
    dialog.SetReturnCode(code);
    if (dialog.IsModal())
        dialog.EndModal(code);
    else
        dialog.Hide();
}

}  // namespace corvane
