/*
 * Edits the script in a multi-line field and converts its line ends at both borders: LF on the way
 * in, CR LF on the way out. The project is written only after OK; Cancel leaves both the script
 * and the modified mark as they were.
 */
#include "debugger/ui/debug_configuration_dialog.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "project/project.h"

namespace corvane {

namespace {

// The edit field separates lines with LF alone.
wxString WithLineFeeds(const std::string& script) {
    wxString text = wxString::FromUTF8(script);
    text.Replace("\r\n", "\n");
    return text;
}

}  // namespace

CDebugConfigurationDlg::CDebugConfigurationDlg(wxWindow* parent, const std::string& script)
    : wxDialog(parent, wxID_ANY, kDebugConfigurationTitle, wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY, kDebugConfigurationLabel), 0, wxALL, 10);
    field_ = new wxTextCtrl(this, wxID_ANY, WithLineFeeds(script), wxDefaultPosition,
                            wxSize(420, 160), wxTE_MULTILINE | wxHSCROLL);
    sizer->Add(field_, 1, wxLEFT | wxRIGHT | wxEXPAND, 10);
    sizer->Add(CreateSeparatedButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxEXPAND, 10);
    SetSizerAndFit(sizer);
    field_->SetFocus();
}

std::string CDebugConfigurationDlg::Script() const {
    // Going to LF first keeps a CR LF that is already in the field from growing to CR CR LF when
    // each LF is expanded below. "load" LF "continue" comes out joined by one CR LF.
    wxString text = WithLineFeeds(field_->GetValue().utf8_string());
    text.Replace("\n", "\r\n");
    return text.utf8_string();
}

bool EditDebugConfiguration(wxWindow* parent, Project& project) {
    CDebugConfigurationDlg dialog(parent, project.debuggerScript);
    if (dialog.ShowModal() != wxID_OK) return false;
    // ShowModal has only hidden the window, so its field can still be read until dialog goes out
    // of scope.
    project.debuggerScript = dialog.Script();
    project.ProjectListModified = true;
    return true;
}

}  // namespace corvane
