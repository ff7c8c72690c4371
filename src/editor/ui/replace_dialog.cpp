#include "editor/ui/replace_dialog.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "common/maker_info.h"
#include "common/show_message.h"

namespace corvane {

std::string ReplaceWithoutWindowMessage() {
    return "Error #0003: Please Contact " + ShownMakerAddresses().support;
}

CReplaceDialog::CReplaceDialog(wxWindow* parent, CEditorControl* control,
                               ReplaceHistories& histories)
    : wxDialog(parent, wxID_ANY, "Find & Replace") {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    find_ = AddTextCombo(this, sizer, "Find what :", {});
    replace_ = AddTextCombo(this, sizer, "Replace With :", {});

    auto* middle = new wxBoxSizer(wxHORIZONTAL);
    auto* boxes = new wxBoxSizer(wxVERTICAL);
    options_.Create(this, boxes);
    middle->Add(boxes, 1, wxALL, 3);
    auto* range = new wxStaticBoxSizer(wxVERTICAL, this, "Replace in");
    inSelection_ = new wxRadioButton(range->GetStaticBox(), kIdInSelection, "Selection",
                                     wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    wholeFile_ = new wxRadioButton(range->GetStaticBox(), kIdWholeFile, "Whole file");
    wholeFile_->SetValue(true);
    range->Add(inSelection_, 0, wxALL, 3);
    range->Add(wholeFile_, 0, wxALL, 3);
    middle->Add(range, 0, wxALL | wxALIGN_TOP, 3);
    sizer->Add(middle, 0, wxEXPAND);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* findNext = new wxButton(this, kIdFindNextButton, "Find Next");
    findNext->SetDefault();
    buttons->Add(findNext, 0, wxALL, 3);
    buttons->Add(new wxButton(this, kIdReplaceButton, "Replace"), 0, wxALL, 3);
    buttons->Add(new wxButton(this, kIdReplaceAllButton, "Replace All"), 0, wxALL, 3);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxALL, 3);
    sizer->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 6);
    SetSizerAndFit(sizer);

    Bind(wxEVT_BUTTON, &CReplaceDialog::OnFindNext, this, kIdFindNextButton);
    Bind(wxEVT_BUTTON, &CReplaceDialog::OnReplace, this, kIdReplaceButton);
    Bind(wxEVT_BUTTON, &CReplaceDialog::OnReplaceAll, this, kIdReplaceAllButton);
    Bind(
        wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { EnableSingleSteps(false); }, kIdInSelection);
    Bind(
        wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { EnableSingleSteps(true); }, kIdWholeFile);
    if (control)
        Fill(*control, histories);
    else
        ShowMessage(ReplaceWithoutWindowMessage());
    find_->SetFocus();
}

void CReplaceDialog::Fill(CEditorControl& control, ReplaceHistories& histories) {
    session_ = std::make_unique<ReplaceSession>(control, histories);
    for (const std::string& text : histories.find) find_->Append(wxString::FromUTF8(text));
    for (const std::string& text : histories.replace) replace_->Append(wxString::FromUTF8(text));
    const std::string selected = control.SelectedText();
    const bool severalLines = selected.find('\n') != std::string::npos;
    if (!selected.empty() && !severalLines) find_->Insert(wxString::FromUTF8(selected), 0);
    if (severalLines) {
        inSelection_->SetValue(true);
        EnableSingleSteps(false);
    }
    if (!find_->IsListEmpty()) find_->SetSelection(0);
    if (!replace_->IsListEmpty()) replace_->SetSelection(0);
}

void CReplaceDialog::EnableSingleSteps(bool enable) {
    FindWindow(kIdFindNextButton)->Enable(enable);
    FindWindow(kIdReplaceButton)->Enable(enable);
}

void CReplaceDialog::OnFindNext(wxCommandEvent&) {
    if (!session_) return;
    const std::string text = ComboText(find_);
    if (session_->FindNext(text, options_.Flags())) AddIfNotListed(find_, text);
}

void CReplaceDialog::OnReplace(wxCommandEvent&) {
    if (!session_) return;
    const std::string replacement = ComboText(replace_);
    const std::string text = ComboText(find_);
    const auto outcome = session_->Replace(text, replacement, options_.Flags());
    if (outcome != ReplaceSession::ReplaceOutcome::NotFound) AddIfNotListed(find_, text);
    if (outcome == ReplaceSession::ReplaceOutcome::Replaced) AddIfNotListed(replace_, replacement);
}

void CReplaceDialog::OnReplaceAll(wxCommandEvent&) {
    if (!session_) return;
    const std::string text = ComboText(find_);
    const std::string replacement = ComboText(replace_);
    if (session_->ReplaceAll(text, replacement, options_.Flags(), inSelection_->GetValue()) > 0) {
        AddIfNotListed(find_, text);
        AddIfNotListed(replace_, replacement);
    }
}

void AskAndReplace(wxWindow* parent, CEditorControl* control, ReplaceHistories& histories) {
    CReplaceDialog dialog(parent, control, histories);
    dialog.ShowModal();
}

}  // namespace corvane
