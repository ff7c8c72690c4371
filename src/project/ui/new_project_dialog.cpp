#include "project/ui/new_project_dialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/dirdlg.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "common/show_message.h"
#include "project/path_parts.h"

namespace corvane {

namespace {

std::string TextOf(const wxString& text) {
    return std::string(text.utf8_str());
}

wxString WxText(const std::string& text) {
    return wxString::FromUTF8(text.c_str());
}

wxBitmap Banner(int width) {
    constexpr int kHeight = 52;
    wxBitmap banner(width, kHeight, 24);
    wxMemoryDC dc(banner);
    dc.GradientFillLinear(wxRect(0, 0, width, kHeight), wxColour(16, 42, 92), wxColour(0, 128, 128),
                          wxEAST);
    // A chip: the projects are for processor cores.
    dc.SetPen(wxPen(wxColour(220, 230, 240)));
    dc.SetBrush(wxBrush(wxColour(40, 60, 80)));
    dc.DrawRectangle(16, 12, 28, 28);
    for (int i = 0; i < 4; ++i) {
        int at = 16 + 5 + i * 6;
        dc.DrawLine(at, 6, at, 12);
        dc.DrawLine(at, 40, at, 46);
        dc.DrawLine(10, at, 16, at);
        dc.DrawLine(44, at, 50, at);
    }
    wxFont font = wxNORMAL_FONT->Bold().Scaled(1.4f);
    dc.SetFont(font);
    dc.SetTextForeground(*wxWHITE);
    dc.DrawText("Create New Project", 64, (kHeight - dc.GetCharHeight()) / 2);
    return banner;
}

}  // namespace

std::optional<std::string> ChooseDirectoryNatively(wxWindow* parent, const std::string& title,
                                                   const std::string& start) {
    wxDirDialog chooser(parent, WxText(title), WxText(start));
    if (chooser.ShowModal() != wxID_OK) return std::nullopt;
    return TextOf(chooser.GetPath());
}

CNewProjectDlg::CNewProjectDlg(wxWindow* parent, std::string wizardFolder,
                               const std::string& directory, WizardPages& pages,
                               DirectoryChooser chooseDirectory)
    : wxDialog(parent, wxID_ANY, "Create New Project"),
      folder_(std::move(wizardFolder)),
      pages_(pages),
      chooseDirectory_(std::move(chooseDirectory)) {
    CreateControls();
    directory_->SetValue(WxText(directory));
    files_ = ListWizardFiles(folder_);
    for (const auto& file : files_) list_->Append(WxText(file));
    if (files_.empty()) {
        ok_->Disable();
    } else {
        list_->SetSelection(0);
        SelectWizard(0, true);
    }
    name_->SetFocus();
}

CNewProjectDlg::~CNewProjectDlg() = default;

void CNewProjectDlg::CreateControls() {
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(new wxStaticBitmap(this, wxID_ANY, Banner(520)), 0, wxEXPAND);

    auto* type = new wxStaticBoxSizer(wxHORIZONTAL, this, "Project Type");
    list_ = new wxListBox(type->GetStaticBox(), wxID_ANY, wxDefaultPosition, wxSize(170, 160));
    description_ = new wxTextCtrl(type->GetStaticBox(), wxID_ANY, "", wxDefaultPosition,
                                  wxSize(310, 160), wxTE_MULTILINE | wxTE_READONLY | wxTE_WORDWRAP);
    type->Add(list_, 0, wxEXPAND | wxALL, 5);
    type->Add(description_, 1, wxEXPAND | wxALL, 5);
    top->Add(type, 1, wxEXPAND | wxALL, 8);

    auto* fields = new wxFlexGridSizer(3, 5, 5);
    fields->AddGrowableCol(1);
    name_ = new wxTextCtrl(this, wxID_ANY);
    fields->Add(new wxStaticText(this, wxID_ANY, "Project Name"), 0, wxALIGN_CENTER_VERTICAL);
    fields->Add(name_, 1, wxEXPAND);
    fields->AddSpacer(0);
    makeDirectory_ = new wxCheckBox(this, wxID_ANY, "Make a Project Directory");
    makeDirectory_->SetValue(true);
    fields->AddSpacer(0);
    fields->Add(makeDirectory_);
    fields->AddSpacer(0);
    directory_ = new wxTextCtrl(this, wxID_ANY);
    auto* browse = new wxButton(this, wxID_ANY, "Browse..");
    fields->Add(new wxStaticText(this, wxID_ANY, "Choose a directory"), 0, wxALIGN_CENTER_VERTICAL);
    fields->Add(directory_, 1, wxEXPAND);
    fields->Add(browse);
    top->Add(fields, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);

    auto* buttons = new wxStdDialogButtonSizer();
    ok_ = new wxButton(this, wxID_OK);
    ok_->SetDefault();
    buttons->AddButton(ok_);
    buttons->AddButton(new wxButton(this, wxID_CANCEL));
    buttons->Realize();
    top->Add(buttons, 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(top);
    CentreOnParent();

    list_->Bind(wxEVT_LISTBOX, &CNewProjectDlg::OnSelect, this);
    browse->Bind(wxEVT_BUTTON, &CNewProjectDlg::OnBrowse, this);
    ok_->Bind(wxEVT_BUTTON, &CNewProjectDlg::OnOk, this);
}

void CNewProjectDlg::SelectWizard(int index, bool reportLoadFailure) {
    wizard_.reset();
    if (index < 0 || index >= static_cast<int>(files_.size())) {
        ok_->Disable();
        return;
    }
    std::string path = JoinPath(folder_, files_[static_cast<size_t>(index)]);
    WizardLibrary library = WizardLibrary::Load(path);
    std::string text;
    switch (library.GetState()) {
        case WizardLibrary::State::NotLoaded:
            if (reportLoadFailure)
                ShowMessage("Failed to load " + path);
            else
                text = "Failed to load Wizard file";
            break;
        case WizardLibrary::State::InvalidFormat:
            text = "Invalid Wizard Format";
            break;
        case WizardLibrary::State::Usable:
            text = library.Description();
            wizard_ = library;
            break;
    }
    description_->SetValue(WxText(text));
    ok_->Enable(wizard_.has_value());
}

NewProjectRequest CNewProjectDlg::Request() const {
    return {TextOf(directory_->GetValue()), TextOf(name_->GetValue()), makeDirectory_->GetValue()};
}

bool CNewProjectDlg::CreateWizardFiles(const std::string& projectDirectory) {
    if (!wizard_ || !wizardProject_) return true;
    return wizard_->CreateFiles(*wizardProject_, projectDirectory);
}

void CNewProjectDlg::Finish(int code) {
    SetReturnCode(code);
    if (IsModal())
        EndModal(code);
    else
        Hide();
}

void CNewProjectDlg::OnSelect(wxCommandEvent& event) {
    SelectWizard(event.GetSelection(), false);
}

void CNewProjectDlg::OnBrowse(wxCommandEvent&) {
    const std::string title = "Select Your Directory";
    const std::string start = TextOf(directory_->GetValue());
    auto chosen = chooseDirectory_ ? chooseDirectory_(title, start)
                                   : ChooseDirectoryNatively(this, title, start);
    if (chosen) directory_->SetValue(WxText(*chosen));
}

void CNewProjectDlg::OnOk(wxCommandEvent&) {
    if (!wizard_) return;
    NewProjectRequest request = Request();
    if (std::string problem = CheckNewProjectRequest(request); !problem.empty()) {
        ShowMessage(problem);
        return;
    }
    project_ = std::make_unique<Project>();
    wizardProject_ = std::make_unique<WizardProject>(*project_, pages_, request.name);
    bool accepted = wizard_->RunMain(*wizardProject_);
    if (!accepted) {
        wizardProject_.reset();
        project_.reset();
    }
    Finish(accepted ? wxID_OK : wxID_CANCEL);
}

}  // namespace corvane
