#pragma once
// "Find in Files": the find text with its history and the regular-expression
// menu, the file types, the folder, four options and FIND. FIND keeps the
// dialog open while a needed value is missing.
#include <string>

#include "project/ui/placed_dialog.h"
#include "search/search_settings.h"

class wxButton;
class wxCheckBox;
class wxComboBox;
class wxMenu;
class wxTextCtrl;

namespace corvane {

inline constexpr const char* kFindInFilesPlacement = "FindinFilesDlg";
inline constexpr const char* kFindFolderTitle = "Select Your find Directory";

class CFindInFilesDlg : public PlacedDialog {
  public:
    // The fields start from settings; the options start as they always do.
    CFindInFilesDlg(wxWindow* parent, SettingsStore& store, const SearchSettings& settings);

    FindDialogValues Values() const;
    // The regular-expression menu as the arrow button shows it (the caller
    // owns it).
    wxMenu* CreateRegexMenu() const;
    // What the menu's item of a command number does (its menu id is that
    // number shifted, see menu_ids.h): types its token at the caret of the
    // find text, which gets the focus, and ticks Regular Expression.
    void ApplyRegexItem(int id);

    wxComboBox* FindWhatField() const { return findWhat_; }
    wxTextCtrl* FileTypesField() const { return fileTypes_; }
    wxTextCtrl* FolderField() const { return folder_; }
    wxCheckBox* MatchCaseBox() const { return matchCase_; }
    wxCheckBox* SubfoldersBox() const { return subfolders_; }
    wxCheckBox* RegularExpressionBox() const { return regularExpression_; }
    wxCheckBox* SecondPaneBox() const { return secondPane_; }
    wxButton* RegexButton() const { return regexButton_; }
    wxButton* BrowseButton() const { return browse_; }

  private:
    void AddFields(wxSizer& top, const SearchSettings& settings);
    void AddOptionsAndButtons(wxSizer& top);
    void OnRegexButton(wxCommandEvent&);
    void OnRegexItem(wxCommandEvent& event);
    void OnBrowse(wxCommandEvent&);
    void OnFind(wxCommandEvent&);
    void OnCancel(wxCommandEvent&);

    wxComboBox* findWhat_ = nullptr;
    wxButton* regexButton_ = nullptr;
    wxTextCtrl* fileTypes_ = nullptr;
    wxTextCtrl* folder_ = nullptr;
    wxButton* browse_ = nullptr;
    wxCheckBox* matchCase_ = nullptr;
    wxCheckBox* subfolders_ = nullptr;
    wxCheckBox* regularExpression_ = nullptr;
    wxCheckBox* secondPane_ = nullptr;
};

}  // namespace corvane
