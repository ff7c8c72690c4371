/*
 * Asks for the place of a breakpoint in a modal dialog with one text field. AskBreakpointPlace
 * creates the dialog, runs it and reads the field as UTF-8 before the dialog is destroyed.
 */
#include "debugger/ui/add_breakpoint_dialog.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "debugger/ui/command_line_validator.h"

namespace corvane {

CAddBreakpointDlg::CAddBreakpointDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, kAddBreakpointTitle) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY, kAddBreakpointLabel), 0, wxALL, 10);
    // The window keeps its own clone of the validator, so a temporary will do. The field belongs
    // to the dialog, which deletes it.
    field_ = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxSize(300, -1), 0,
                            CommandLineValidator(kControlCharacterRefusal));
    sizer->Add(field_, 0, wxLEFT | wxRIGHT | wxEXPAND, 10);
    sizer->Add(CreateSeparatedButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxEXPAND, 10);
    SetSizerAndFit(sizer);
    field_->SetFocus();
}

std::string CAddBreakpointDlg::Text() const {
    return field_->GetValue().utf8_string();
}

std::optional<std::string> AskBreakpointPlace(wxWindow* parent) {
    CAddBreakpointDlg dialog(parent);
    // OK closes a wxDialog only after its validators accept, so text that the field's validator
    // refuses does not get past this point.
    if (dialog.ShowModal() != wxID_OK) return std::nullopt;
    std::string text = dialog.Text();
    if (text.empty()) return std::nullopt;
    return text;
}

}  // namespace corvane
