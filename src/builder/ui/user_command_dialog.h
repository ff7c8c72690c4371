#pragma once
// "Add User Command after Build": one edit field holding the command that
// the project's Makefile runs after it has built the target.
#include <wx/dialog.h>

#include <string>

class wxTextCtrl;

namespace corvane {

class Project;

class CUserCommandDialog : public wxDialog {
  public:
    CUserCommandDialog(wxWindow* parent, const std::string& command);
    std::string Command() const;
    wxTextCtrl* CommandField() const { return field_; }

  private:
    wxTextCtrl* field_;
};

// Shows the dialog for the project; OK stores the command and marks the
// project modified. True when the dialog was left with OK.
bool EditUserCommand(wxWindow* parent, Project& project);

}  // namespace corvane
