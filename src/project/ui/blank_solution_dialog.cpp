#include "project/ui/blank_solution_dialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dirdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "common/show_message.h"

namespace corvane {

namespace {
constexpr int kBrowseId = wxID_HIGHEST + 1;

std::string Utf8(const wxString& text) {
    return std::string(text.utf8_str());
}
}  // namespace

CBlankSolutionDlg::CBlankSolutionDlg(wxWindow* parent, SettingsStore& store,
                                     const std::string& directory)
    : PlacedDialog(parent, "New a Blank Solution", store, kBlankSolutionPlacement) {
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(new wxStaticText(this, wxID_ANY, "Solution Name"), 0, wxLEFT | wxRIGHT | wxTOP, 10);
    name_ = new wxTextCtrl(this, wxID_ANY);
    top->Add(name_, 0, wxEXPAND | wxALL, 10);

    top->Add(new wxStaticText(this, wxID_ANY, "Choose a Directory "), 0, wxLEFT | wxRIGHT, 10);
    auto* folderRow = new wxBoxSizer(wxHORIZONTAL);
    directory_ = new wxTextCtrl(this, wxID_ANY, wxString::FromUTF8(directory.c_str()));
    directory_->SetMinSize(wxSize(320, -1));
    folderRow->Add(directory_, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
    folderRow->Add(new wxButton(this, kBrowseId, "&Browse..."), 0, wxALIGN_CENTER_VERTICAL);
    top->Add(folderRow, 0, wxEXPAND | wxALL, 10);

    makeDirectory_ = new wxCheckBox(this, wxID_ANY, "Make the Solution Directory");
    makeDirectory_->SetValue(true);
    top->Add(makeDirectory_, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);

    top->AddStretchSpacer();
    auto* buttons = new wxStdDialogButtonSizer;
    buttons->AddButton(new wxButton(this, wxID_OK, "OK"));
    buttons->AddButton(new wxButton(this, wxID_CANCEL, "Cancel"));
    buttons->Realize();
    top->Add(buttons, 0, wxEXPAND | wxALL, 10);
    SetSizerAndFit(top);

    Bind(wxEVT_BUTTON, &CBlankSolutionDlg::OnBrowse, this, kBrowseId);
    Bind(wxEVT_BUTTON, &CBlankSolutionDlg::OnOk, this, wxID_OK);
    Bind(wxEVT_BUTTON, &CBlankSolutionDlg::OnCancel, this, wxID_CANCEL);
    RestorePlacement();
    name_->SetFocus();
}

std::string CBlankSolutionDlg::SolutionName() const {
    return Utf8(name_->GetValue());
}

std::string CBlankSolutionDlg::Directory() const {
    return Utf8(directory_->GetValue());
}

bool CBlankSolutionDlg::MakeDirectory() const {
    return makeDirectory_->GetValue();
}

void CBlankSolutionDlg::OnBrowse(wxCommandEvent&) {
    wxDirDialog chooser(this, "Select Your Directory", directory_->GetValue());
    if (chooser.ShowModal() == wxID_OK) directory_->SetValue(chooser.GetPath());
}

void CBlankSolutionDlg::OnOk(wxCommandEvent&) {
    std::string problem = BlankSolutionNameProblem(SolutionName());
    if (!problem.empty()) {
        ShowMessage(problem);
        name_->SetFocus();
        return;
    }
    Finish(wxID_OK);
}

void CBlankSolutionDlg::OnCancel(wxCommandEvent&) {
    Finish(wxID_CANCEL);
}

std::string BlankSolutionNameProblem(const std::string& name) {
    if (name.empty()) return "Please enter the Solution Name.";
    if (name == "." || name == ".." || name.find('/') != std::string::npos ||
        name.find('\\') != std::string::npos)
        return "Invalid Solution Name : " + name;
    return "";
}

}  // namespace corvane
