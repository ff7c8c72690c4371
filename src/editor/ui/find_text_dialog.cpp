#include "editor/ui/find_text_dialog.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "common/show_message.h"
#include "editor/text_search.h"

namespace corvane {

namespace {

std::vector<std::string> InitialEntries(CEditorControl& control, const FindState& state) {
    std::vector<std::string> entries;
    const std::string initial = FindInitialText(control);
    if (!initial.empty()) entries.push_back(initial);
    entries.insert(entries.end(), state.history.begin(), state.history.end());
    return entries;
}

}  // namespace

CFindTextDialog::CFindTextDialog(wxWindow* parent, CEditorControl& control, FindState& state)
    : wxDialog(parent, wxID_ANY, "Find Text"), control_(control), state_(state) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    text_ = AddTextCombo(this, sizer, "Find What :", InitialEntries(control, state));

    auto* middle = new wxBoxSizer(wxHORIZONTAL);
    auto* boxes = new wxBoxSizer(wxVERTICAL);
    options_.Create(this, boxes);
    middle->Add(boxes, 1, wxALL, 3);
    auto* direction = new wxStaticBoxSizer(wxHORIZONTAL, this, "Direction");
    up_ = new wxRadioButton(direction->GetStaticBox(), kIdUp, "Up", wxDefaultPosition,
                            wxDefaultSize, wxRB_GROUP);
    auto* down = new wxRadioButton(direction->GetStaticBox(), kIdDown, "Down");
    down->SetValue(true);
    direction->Add(up_, 0, wxALL, 3);
    direction->Add(down, 0, wxALL, 3);
    middle->Add(direction, 0, wxALL | wxALIGN_TOP, 3);
    sizer->Add(middle, 0, wxEXPAND);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* find = new wxButton(this, kIdFindButton, "Find");
    find->SetDefault();
    buttons->Add(find, 0, wxALL, 3);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxALL, 3);
    sizer->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 6);
    SetSizerAndFit(sizer);
    Bind(wxEVT_BUTTON, &CFindTextDialog::OnFind, this, kIdFindButton);
    text_->SetFocus();
}

void CFindTextDialog::OnFind(wxCommandEvent&) {
    const std::string text = ComboText(text_);
    if (text.empty()) return;
    state_.up = up_->GetValue();
    state_.flags = options_.Flags();
    if (!FindWrapping(control_, text, state_.up, state_.flags)) {
        ShowMessage(CouldNotFindMessage(text));
        return;
    }
    AddIfNotListed(text_, text);
    state_.RecordSuccess(text);
    FinishDialog(*this, wxID_OK);
}

bool AskAndFindText(wxWindow* parent, CEditorControl& control, FindState& state) {
    CFindTextDialog dialog(parent, control, state);
    return dialog.ShowModal() == wxID_OK;
}

}  // namespace corvane
