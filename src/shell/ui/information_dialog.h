#pragma once
// The "Information" dialog that announces a new version, with a link to the
// product page and the choice not to be told about this version again.
#include <wx/dialog.h>

#include <string>

class wxCheckBox;

namespace corvane {

class CInformationDialog : public wxDialog {
  public:
    CInformationDialog(wxWindow* parent, const std::string& productPageUrl);

    // "Do not alarm this version" is ticked.
    bool DoNotAlarm() const;

  private:
    wxCheckBox* doNotAlarm_ = nullptr;
};

// Shows the dialog modally; true when the user ticked "Do not alarm this version".
bool ShowNewVersionInformation(wxWindow* parent, const std::string& productPageUrl);

}  // namespace corvane
