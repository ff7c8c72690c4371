#include "debugger/ui/add_breakpoint_dialog.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/validate.h>

#include <algorithm>

#include "common/show_message.h"

namespace corvane {

namespace {

bool HasControlCharacter(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
    });
}

// Keeps the dialog open on OK while the text holds a control character.
class CommandLineValidator : public wxValidator {
  public:
    wxObject* Clone() const override { return new CommandLineValidator(*this); }
    bool TransferToWindow() override { return true; }
    bool TransferFromWindow() override { return true; }
    bool Validate(wxWindow*) override {
        auto* field = static_cast<wxTextCtrl*>(GetWindow());
        if (!HasControlCharacter(field->GetValue().utf8_string())) return true;
        ShowMessage(kControlCharacterRefusal, MessageKind::Stop);
        field->SetFocus();
        return false;
    }
};

}  // namespace

CAddBreakpointDlg::CAddBreakpointDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, kAddBreakpointTitle) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY, kAddBreakpointLabel), 0, wxALL, 10);
    field_ = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxSize(300, -1), 0,
                            CommandLineValidator());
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
    if (dialog.ShowModal() != wxID_OK) return std::nullopt;
    std::string text = dialog.Text();
    if (text.empty()) return std::nullopt;
    return text;
}

}  // namespace corvane
