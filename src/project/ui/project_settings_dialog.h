#pragma once
// "Project Settings": a tree of pages on the left (project info, one page
// per source file, the include and library directories, the build options)
// and the selected page on the right. The dialog edits a copy of the
// project; OK writes the changes back, Cancel leaves the project untouched.
#include <wx/dialog.h>

#include <functional>
#include <string>
#include <vector>

#include "project/project.h"
#include "project/project_settings.h"
#include "project/ui/browse_list.h"

class wxPropertyGridManager;
class wxPropertyGridEvent;
class wxSimplebook;
class wxTreeCtrl;
class wxTreeEvent;
class wxTreeItemId;

namespace corvane {

class CProjectSettingsDlg : public wxDialog {
  public:
    // Picks a directory for a directory list (the caption is the list's);
    // nothing when cancelled.
    using DirectoryChooser = std::function<std::vector<std::string>(const std::string& caption)>;
    CProjectSettingsDlg(wxWindow* parent, Project& project, DirectoryChooser browseDirectory);

    wxTreeCtrl* Tree() const { return tree_; }
    // The grid of the page of that title (a source file's stored name for
    // its page), or nullptr.
    wxPropertyGridManager* GridOf(const std::string& pageTitle) const;
    BrowseList* IncludeDirectories() const { return includeDirs_; }
    BrowseList* LibraryDirectories() const { return libraryDirs_; }
    // The title of the page shown.
    std::string ShownPage() const;
    // Shows the page of that title as a click on its tree item does.
    void SelectPage(const std::string& pageTitle);

  private:
    // Where a grid property's value goes: the item, and the source file of
    // a per-file page.
    struct Binding {
        const SettingItem* item;
        int fileIndex;  // -1 on the project's own pages
    };

    wxTreeItemId AddGroup(const wxString& title);
    void AddGridPage(const wxTreeItemId& group, const wxString& title, const SettingsPage& page,
                     int fileIndex);
    void AddDirectoryPage(const wxTreeItemId& group, const wxString& title, BrowseList*& list,
                          bool include, const std::string& caption);
    void OnSelectionChanged(wxTreeEvent& event);
    void OnGridChanged(wxPropertyGridEvent& event);
    void OnOk();

    Project& project_;
    Project draft_;
    DirectoryChooser browseDirectory_;
    wxTreeCtrl* tree_;
    wxSimplebook* book_;
    std::vector<std::pair<std::string, wxWindow*>> pages_;  // title, page
    std::vector<Binding> bindings_;
    BrowseList* includeDirs_ = nullptr;
    BrowseList* libraryDirs_ = nullptr;
};

// Shows the dialog for the project; OK writes the changed settings back and
// marks the project modified. True when the dialog was left with OK.
bool EditProjectSettings(wxWindow* parent, Project& project);

}  // namespace corvane
