#pragma once
// The main frame's parts as the solution side sees them: the file router's
// view of the open solution, and the host of the solution commands. They are
// kept with the project's windows because all they answer from (the
// workspace, the solution commands, the explorer tree) belongs to the
// project side; the frame only owns them.
#include <functional>
#include <optional>
#include <string>

#include "project/ui/solution_command_host.h"
#include "shell/open_document.h"

class wxDocManager;

namespace corvane {

class FrameClassView;
class FramePanes;
class SolutionCommands;
class SolutionExplorer;

// The application's ways to open a file and to choose files with the
// shared dialog.
struct FileRoutes {
    std::function<OpenResult(const std::string& path)> open;
    // Chosen paths joined by "|"; false when cancelled.
    std::function<bool(std::string& paths, const std::string& title, long flags, bool open,
                       const std::string& filter)>
        choose;

    // False, as a cancelled dialog, when there is no dialog to show.
    bool Choose(std::string& paths, const std::string& title, long flags, bool open,
                const std::string& filter) const {
        return choose && choose(paths, title, flags, open, filter);
    }
};

class FrameSolutionHost : public SolutionHost {
  public:
    FrameSolutionHost(SolutionWorkspace& workspace, SolutionCommands& commands)
        : workspace_(workspace), commands_(commands) {}

    bool IsSolutionOpen() const override;
    std::string SolutionPath() const override;
    std::string ActiveProjectDirectory() const override;
    bool CloseSolution() override;
    void StartOpenSolution(const std::string& path) override;

  private:
    SolutionWorkspace& workspace_;
    SolutionCommands& commands_;
};

class FrameSolutionCommandHost : public SolutionCommandHost {
  public:
    struct Parts {
        SolutionWorkspace& workspace;
        SettingsStore& store;
        AppSettings& settings;
        wxWindow* dialogParent;
        wxDocManager& documents;
        // Its Solution Explorer, output and Debug panes show the solution.
        FramePanes& panes;
        FrameClassView& classView;
        FileRoutes files;
        // Shows the start page once the solution is closed.
        std::function<void()> showStartPage;
    };
    explicit FrameSolutionCommandHost(Parts parts) : parts_(std::move(parts)) {}

    SolutionWorkspace& Workspace() override { return parts_.workspace; }
    SettingsStore& Store() override { return parts_.store; }
    AppSettings& Settings() override { return parts_.settings; }
    wxWindow* DialogParent() override { return parts_.dialogParent; }
    int RunDialog(wxDialog& dialog) override;
    bool ChooseFilesToOpen(std::string& paths, const std::string& title, long flags, bool open,
                           const std::string& filter) override;
    bool SaveModifiedDocuments() override;
    void CloseAllDocuments() override;
    std::optional<ActiveSourceView> ActiveSourceViewInfo() override;
    OpenResult OpenDocumentFile(const std::string& path) override;
    void MoveCaretToLine(int line) override;
    void SolutionOpened() override;
    void ProjectInserted(ProjectEntry& entry) override;
    void ProjectRemoved(const std::string& entryName) override;
    void ActiveProjectChanged() override;
    void SolutionClosed() override;

    // The explorer tree, once its pane is made.
    SolutionExplorer* Explorer() const;

  private:
    Parts parts_;
};

}  // namespace corvane
