#pragma once
// The Solution Explorer pane: a tree of the open solution with its projects
// and, in each project, the folders of its source, header, link-script and
// other files. Files are added to and removed from the active project here
// and opened for editing by a double click. The tree never reads the disk:
// everything it shows comes from the Solution it was given, which must
// outlive it or be taken away with ClearTree first.
#include <wx/treectrl.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "project/explorer_items.h"
#include "project/solution.h"
#include "shell/open_document.h"

class wxMenu;

namespace corvane {

// What the tree needs from the main frame.
class SolutionExplorerHost {
  public:
    virtual ~SolutionExplorerHost() = default;
    // The shared file dialog (paths joined by "|"); false when cancelled.
    virtual bool ChooseFilesToOpen(std::string& paths, const std::string& title, long flags,
                                   bool open, const std::string& filter) = 0;
    virtual OpenResult OpenDocumentFile(const std::string& path) = 0;
    // Brings the Solution Explorer pane into view.
    virtual void ShowExplorerPane() = 0;
    // The context menu's "Properties" (solution) and "Settings" (project).
    virtual void ShowSolutionProperties() = 0;
    virtual void ShowProjectSettings() = 0;
    // A source or header file was added to the project: the class view
    // generates its tags when it follows file changes.
    virtual void SourceFileAdded(Project& project, const std::string& storedName) = 0;
    // A source or header file left the project: its tags leave the class
    // view (with the main window's redrawing stopped meanwhile).
    virtual void SourceFileRemoved(Project& project, const std::string& storedName) = 0;
    // The tree and the solution disagree (reported as Error #0006): the
    // program ends.
    virtual void EndProgram() = 0;
};

class SolutionExplorer : public wxTreeCtrl {
  public:
    SolutionExplorer(wxWindow* parent, SolutionExplorerHost& host);
    ~SolutionExplorer() override;

    // Shows the solution: its item, and every project with its folders.
    void FillTree(Solution& solution);
    // Adds the items of a project just inserted into the shown solution.
    void AddProject(ProjectEntry& entry);
    // Removes the project's item with all its children.
    void RemoveProject(const std::string& entryName);
    // Moves the bold mark to the solution's active entry (none when it has none).
    void ShowActiveProject();
    // Rebuilds the active project's four folders from its file lists.
    void RebuildProjectFolders();
    // Removes every item; no solution is shown any more.
    void ClearTree();

    // The commands of the context menus.
    void InsertFiles(AddFilesKind kind);
    void ReplaceLinkScript();
    // The Delete key on the selected item: a file of the active project
    // leaves the project (the file on disk stays). False when the item is
    // something else.
    bool DeleteSelectedFile();

    // The context menu of an item, or nullptr when it has none.
    std::unique_ptr<wxMenu> ContextMenuFor(const wxTreeItemId& item) const;
    // How a context menu is shown; tests replace the toolkit's popup.
    using MenuPresenter = std::function<void(wxMenu& menu, const wxPoint& position)>;
    void SetMenuPresenter(MenuPresenter presenter) { presentMenu_ = std::move(presenter); }

    std::optional<ExplorerItemKind> KindOf(const wxTreeItemId& item) const;
    Project* ProjectOf(const wxTreeItemId& item) const;
    // The item of a project entry and one of its folders (invalid when absent).
    wxTreeItemId ProjectItem(const std::string& entryName) const;
    wxTreeItemId FolderItem(const std::string& entryName, ExplorerItemKind folder) const;
    const std::string& LastRightClickedProject() const { return lastRightClicked_; }

  private:
    struct ProjectRecord {
        std::string name;
        Project* project = nullptr;
        wxTreeItemId projectItem, sourceFolder, headerFolder, linkFolder, otherFolder, linkItem;
    };

    wxTreeItemId AppendItem(const wxTreeItemId& parent, const std::string& text, int image,
                            ExplorerItemKind kind, Project* project);
    wxTreeItemId AppendFolder(const wxTreeItemId& parent, const char* text, ExplorerItemKind kind,
                              Project* project);
    void AppendProjectItems(ProjectEntry& entry, bool active);
    void AppendFolders(ProjectRecord& record);
    void ExpandProject(const ProjectRecord& record);
    const ProjectRecord* FindRecord(const std::string& name) const;
    ProjectRecord* FindRecord(const std::string& name);
    ProjectRecord* ActiveRecord();
    bool IsOfActiveProject(const wxTreeItemId& item) const;
    void AddChosenFile(ProjectRecord& record, AddFilesKind kind, const std::string& path);

    void OnRightClick(wxTreeEvent& event);
    void OnItemMenu(wxTreeEvent& event);
    void OnActivated(wxTreeEvent& event);
    void OnKeyDown(wxTreeEvent& event);
    void OnMenuCommand(wxCommandEvent& event);

    SolutionExplorerHost& host_;
    Solution* solution_ = nullptr;
    std::vector<ProjectRecord> records_;
    std::string lastRightClicked_;
    std::optional<wxPoint> rightClickPoint_;  // set between a mouse right-click and its menu
    MenuPresenter presentMenu_;
};

}  // namespace corvane
