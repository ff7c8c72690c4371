#include "downloader/ui/mode_dialogs.h"

#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "common/ui/wx_text.h"
#include "downloader/hex_rows.h"
#include "downloader/ui/hex_field.h"

namespace corvane {

SelectModeDialog::SelectModeDialog(wxWindow* parent, const std::vector<std::string>& names,
                                   int checked)
    : wxDialog(parent, wxID_ANY, "Select Mode", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
    list_ = new wxCheckListBox(this, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(320, 200)));
    for (const std::string& name : names) list_->Append(FromUtf8(name));
    CheckOnly(checked);
    list_->Bind(wxEVT_CHECKLISTBOX, [this](wxCommandEvent& e) { CheckOnly(e.GetInt()); });
    list_->Bind(wxEVT_LISTBOX, [this](wxCommandEvent& e) { CheckOnly(e.GetInt()); });
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    buttons->Add(new wxButton(this, wxID_OK), 0, wxBOTTOM, FromDIP(5));
    buttons->Add(new wxButton(this, wxID_CANCEL));
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(list_, 1, wxEXPAND | wxALL, FromDIP(8));
    sizer->Add(buttons, 0, wxTOP | wxRIGHT, FromDIP(8));
    SetSizerAndFit(sizer);
}

void SelectModeDialog::CheckOnly(int index) {
    for (unsigned i = 0; i < list_->GetCount(); ++i) list_->Check(i, static_cast<int>(i) == index);
}

int SelectModeDialog::Checked() const {
    for (unsigned i = 0; i < list_->GetCount(); ++i)
        if (list_->IsChecked(i)) return static_cast<int>(i);
    return -1;
}

MaxViewLengthDialog::MaxViewLengthDialog(wxWindow* parent, uint32_t current, const wxFont& font)
    : wxDialog(parent, wxID_ANY, "Max View Length") {
    field_ = new HexFieldCtrl(this, wxID_ANY, kMaxLengthPrefix, current, false,
                              FromDIP(wxSize(260, -1)));
    if (font.IsOk()) field_->SetFont(font);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(field_, 0, wxEXPAND | wxALL, FromDIP(10));
    sizer->Add(CreateButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, FromDIP(8));
    SetSizerAndFit(sizer);
}

std::optional<uint32_t> MaxViewLengthDialog::Value() const {
    return field_->Value();
}

std::optional<std::vector<std::string>> AskTextsDialog(wxWindow* parent, const std::string& title,
                                                       const std::vector<std::string>& labels,
                                                       const std::vector<std::string>& initial) {
    wxDialog dialog(parent, wxID_ANY, FromUtf8(title));
    auto* grid = new wxFlexGridSizer(2, dialog.FromDIP(wxSize(8, 6)));
    grid->AddGrowableCol(1);
    std::vector<wxTextCtrl*> fields;
    for (size_t i = 0; i < labels.size(); ++i) {
        grid->Add(new wxStaticText(&dialog, wxID_ANY, FromUtf8(labels[i])), 0,
                  wxALIGN_CENTER_VERTICAL);
        fields.push_back(new wxTextCtrl(&dialog, wxID_ANY, FromUtf8(initial[i]), wxDefaultPosition,
                                        dialog.FromDIP(wxSize(260, -1))));
        grid->Add(fields.back(), 1, wxEXPAND);
    }
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(grid, 1, wxEXPAND | wxALL, dialog.FromDIP(10));
    sizer->Add(dialog.CreateButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, dialog.FromDIP(8));
    dialog.SetSizerAndFit(sizer);
    if (dialog.ShowModal() != wxID_OK) return std::nullopt;
    std::vector<std::string> values;
    for (wxTextCtrl* field : fields) values.push_back(Utf8(field->GetValue()));
    return values;
}

}  // namespace corvane
