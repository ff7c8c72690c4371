#include "builder/ui/user_command_dialog.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "builder/build_commands.h"
#include "project/project.h"

namespace corvane {

CUserCommandDialog::CUserCommandDialog(wxWindow* parent, const std::string& command)
    : wxDialog(parent, wxID_ANY, kUserCommandTitle) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY, kUserCommandPrompt), 0, wxALL, 10);
    field_ = new wxTextCtrl(this, wxID_ANY, wxString::FromUTF8(command), wxDefaultPosition,
                            wxSize(420, -1));
    sizer->Add(field_, 0, wxLEFT | wxRIGHT | wxEXPAND, 10);
    sizer->Add(CreateSeparatedButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxEXPAND, 10);
    SetSizerAndFit(sizer);
    field_->SetFocus();
}

std::string CUserCommandDialog::Command() const {
    return std::string(field_->GetValue().utf8_str());
}

bool EditUserCommand(wxWindow* parent, Project& project) {
    CUserCommandDialog dialog(parent, project.userCommand);
    if (dialog.ShowModal() != wxID_OK) return false;
    SetUserCommand(project, dialog.Command());
    return true;
}

}  // namespace corvane
