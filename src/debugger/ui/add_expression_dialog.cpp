/*
 * Asks for a watch expression in a modal dialog that can be resized and remembers its placement;
 * AskWatchExpression runs it and returns the text as UTF-8.
 */
#include "debugger/ui/add_expression_dialog.h"

#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "debugger/ui/command_line_validator.h"

namespace corvane {

CAddExpressionDlg::CAddExpressionDlg(wxWindow* parent, SettingsStore& store)
    : PlacedDialog(parent, kAddExpressionTitle, store, kAddExpressionPlacement) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    field_ = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxSize(260, -1), 0,
                            CommandLineValidator(kExpressionControlCharacterRefusal));
    sizer->Add(field_, 0, wxALL | wxEXPAND, 10);
    // The spacer takes the extra height of an enlarged dialog, so the field keeps its height and
    // the buttons stay at the bottom.
    sizer->AddStretchSpacer();
    sizer->Add(CreateSeparatedButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxEXPAND, 10);
    SetSizerAndFit(sizer);
    // This has to follow SetSizerAndFit, which sizes the dialog to its contents and would override
    // a size restored earlier.
    RestorePlacement();
    field_->SetFocus();
}

std::string CAddExpressionDlg::Text() const {
    return field_->GetValue().utf8_string();
}

std::optional<std::string> AskWatchExpression(wxWindow* parent, SettingsStore& store) {
    CAddExpressionDlg dialog(parent, store);
    if (dialog.ShowModal() != wxID_OK) return std::nullopt;
    std::string text = dialog.Text();
    if (text.empty()) return std::nullopt;
    return text;
}

}  // namespace corvane
