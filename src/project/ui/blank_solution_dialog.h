#pragma once
// "New a Blank Solution": the name and folder of a solution without projects.
#include <string>

#include "project/ui/placed_dialog.h"

class wxCheckBox;
class wxTextCtrl;

namespace corvane {

inline constexpr const char* kBlankSolutionPlacement = "CBlankSolutionDlg";

class CBlankSolutionDlg : public PlacedDialog {
  public:
    // Offers directory as the folder.
    CBlankSolutionDlg(wxWindow* parent, SettingsStore& store, const std::string& directory);

    std::string SolutionName() const;
    std::string Directory() const;
    bool MakeDirectory() const;

    wxTextCtrl* NameField() const { return name_; }
    wxTextCtrl* DirectoryField() const { return directory_; }
    wxCheckBox* MakeDirectoryBox() const { return makeDirectory_; }

  private:
    void OnBrowse(wxCommandEvent&);
    void OnOk(wxCommandEvent&);
    void OnCancel(wxCommandEvent&);

    wxTextCtrl* name_ = nullptr;
    wxTextCtrl* directory_ = nullptr;
    wxCheckBox* makeDirectory_ = nullptr;
};

// Why a typed solution name cannot be used ("" when it can): it becomes a
// file name (and maybe a folder name), so it must be one plain name.
std::string BlankSolutionNameProblem(const std::string& name);

}  // namespace corvane
