#pragma once
// "Create New Project": lists the wizard plug-ins of the AppWz folder with
// the description of the selected one, takes the project's name and
// location, and on OK hands a fresh project to the selected wizard.
#include <wx/dialog.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "project/new_project.h"
#include "project/wizard_library.h"

class wxButton;
class wxCheckBox;
class wxListBox;
class wxTextCtrl;

namespace corvane {

// Shows a dialog modally and returns its end code (tests drive it instead).
using DialogRunner = std::function<int(wxDialog& dialog)>;

// A folder chooser with its title, opened at start: the folder chosen, or
// nothing when the user cancelled.
using DirectoryChooser =
    std::function<std::optional<std::string>(const std::string& title, const std::string& start)>;

// The toolkit's folder chooser.
std::optional<std::string> ChooseDirectoryNatively(wxWindow* parent, const std::string& title,
                                                   const std::string& start);

class CNewProjectDlg : public wxDialog {
  public:
    CNewProjectDlg(wxWindow* parent, std::string wizardFolder, const std::string& directory,
                   WizardPages& pages, DirectoryChooser chooseDirectory = nullptr);
    ~CNewProjectDlg() override;

    // What the user asked for (valid once the dialog ended with OK).
    NewProjectRequest Request() const;
    // The project the wizard filled in.
    std::unique_ptr<Project> TakeProject() { return std::move(project_); }
    // Lets the chosen wizard write its files into the project directory.
    bool CreateWizardFiles(const std::string& projectDirectory);

    wxListBox* WizardList() const { return list_; }
    wxTextCtrl* DescriptionField() const { return description_; }
    wxTextCtrl* NameField() const { return name_; }
    wxTextCtrl* DirectoryField() const { return directory_; }
    wxCheckBox* MakeDirectoryBox() const { return makeDirectory_; }
    wxButton* OkButton() const { return ok_; }

  private:
    void CreateControls();
    // Loads the wizard at index and shows its description. The first one
    // loaded reports a library that cannot be loaded in a message box.
    void SelectWizard(int index, bool reportLoadFailure);
    void Finish(int code);
    void OnSelect(wxCommandEvent& event);
    void OnBrowse(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);

    std::string folder_;
    std::vector<std::string> files_;
    WizardPages& pages_;
    DirectoryChooser chooseDirectory_;
    std::optional<WizardLibrary> wizard_;  // the selected one, when it loaded
    std::unique_ptr<Project> project_;
    std::unique_ptr<WizardProject> wizardProject_;

    wxListBox* list_ = nullptr;
    wxTextCtrl* description_ = nullptr;
    wxTextCtrl* name_ = nullptr;
    wxCheckBox* makeDirectory_ = nullptr;
    wxTextCtrl* directory_ = nullptr;
    wxButton* ok_ = nullptr;
};

}  // namespace corvane
