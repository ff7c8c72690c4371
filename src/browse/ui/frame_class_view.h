#pragma once
// The class view as the main frame keeps it up to date: the solution's
// opening and closing, projects coming and going, files added, removed and
// saved, and the active project. The tree itself is the Class View pane.
#include <functional>
#include <string>
#include <vector>

#include "browse/ui/class_view.h"

namespace corvane {

class FramePanes;
class Project;
class SolutionWorkspace;
struct AppSettings;

class FrameClassView : public ClassViewHost {
  public:
    struct Parts {
        SolutionWorkspace& workspace;
        const AppSettings& settings;
        FramePanes& panes;
        // Opens a file at a line (from 1) in a focused editor.
        std::function<void(const std::string& path, int line)> openAtLine;
    };
    explicit FrameClassView(Parts parts) : parts_(std::move(parts)) {}

    void OpenAtLine(const std::string& path, int line) override;

    // The pane's tree, once the pane is made.
    CClassView* View() const;

    void SolutionOpened();
    void ProjectInserted(const ProjectEntry& entry);
    void ProjectRemoved(const std::string& entryName);
    void ActiveProjectChanged();
    void SolutionClosed();
    // Files (names as the project keeps them) joined the project of that
    // entry name: "Error # 0002 : Please Contact ..." when there is none.
    void AddFileSymbols(const std::string& projectName, const std::vector<std::string>& files);
    void FileAdded(const Project& project, const std::string& name);
    void FileRemoved(const Project& project, const std::string& name);
    // A source document was saved to path: when it is a source or header
    // file of the active project (and parsing for the class view is on),
    // its symbols are read again.
    void SourceSaved(const std::string& path);
    // A source document was reloaded from path after another program
    // changed it: its symbols are read again when it is a source or header
    // file of the active project.
    void SourceReloaded(const std::string& path);

  private:
    // The entry of the open solution holding the project, or nullptr.
    const ProjectEntry* EntryOf(const Project& project) const;

    Parts parts_;
};

}  // namespace corvane
