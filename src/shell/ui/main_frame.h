#pragma once
// The main window: an AUI MDI frame whose tabs hold the open documents,
// surrounded by the menu bar, six toolbars, the status bar and eighteen
// docking panes. It owns the open solution, the shared child-process runner
// and the toolchain root, routes the commands and decides their enabling.
#include <wx/aui/aui.h>
#include <wx/docview.h>
#include <wx/utils.h>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <set>

#include "builder/build_commands.h"
#include "builder/dependency_scan.h"
#include "builder/line_navigation.h"
#include "common/background_jobs.h"
#include "project/solution_workspace.h"
#include "project/ui/solution_command_host.h"
#include "project/ui/solution_explorer.h"
#include "shell/frame_commands.h"
#include "shell/open_document.h"

class wxAuiNotebookEvent;

namespace corvane {

class COutputPane;
class CProcessRunner;
class FramePanes;
class SolutionCommands;
class SettingsStore;
class UiBridge;
struct AppSettings;
struct CEditorSettings;

using MainFrameBase = wxDocParentFrameAny<wxAuiMDIParentFrame>;

// What the frame uses of the application around it.
struct FrameContext {
    UiBridge& bridge;
    SettingsStore& store;
    AppSettings& settings;
    CEditorSettings& editorSettings;
    std::string installDir;  // ends in "/"
    std::function<OpenResult(const std::string&)> openDocument;
    // The shared file dialog (paths joined by "|"); false when cancelled.
    std::function<bool(std::string& paths, const std::string& title, long flags, bool open,
                       const std::string& filter)>
        chooseFiles;
    // Whether a lock key (caps, num, scroll) is on; the keyboard's when empty.
    std::function<bool(wxKeyCode key)> keyState;
};

// Flags of the debugger session that the enabling rules read; the session
// sets them from its own threads.
struct DebuggerFlags {
    std::atomic<bool> active{false};
    std::atomic<bool> busy{false};
    std::atomic<bool> processorViews{false};
};

class CMainFrame : public MainFrameBase,
                   public SolutionHost,
                   public SolutionCommandHost,
                   public SolutionExplorerHost,
                   public BuildHost {
  public:
    CMainFrame(wxDocManager* manager, FrameContext context);
    ~CMainFrame() override;

    SolutionWorkspace& Workspace() override { return *workspace_; }
    CProcessRunner& Runner() override { return *runner_; }
    DebuggerFlags& Debugger() { return debugger_; }
    FramePanes& Panes() { return *panes_; }
    // "" means the build shell, make and the cross tools come from the search path.
    std::string ToolchainRoot() override { return toolchainRoot_; }
    COutputPane* OutputPane(int paneId) const;
    BuildCommands& Builds() { return *buildCommands_; }

    void ShowPane(int id);
    void CloseDebugPanes();
    int Theme() const { return theme_; }
    void SetTheme(int theme);
    // The state the enabling rules read, taken from the frame now.
    FrameState CurrentState() const;
    bool IsCommandEnabled(int command) const;

    // SolutionHost
    bool IsSolutionOpen() const override;
    std::string SolutionPath() const override;
    std::string ActiveProjectDirectory() const override;
    bool CloseSolution() override;
    void StartOpenSolution(const std::string& path) override;

    // Position, size and maximised state as saved at the last close.
    void RestorePlacement();

    // SolutionCommandHost
    SettingsStore& Store() override { return context_.store; }
    AppSettings& Settings() override { return context_.settings; }
    wxWindow* DialogParent() override { return this; }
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

    // SolutionExplorerHost
    void ShowExplorerPane() override;
    void ShowSolutionProperties() override;
    void ShowProjectSettings() override {}
    void SourceFileAdded(Project& project, const std::string& storedName) override {}
    void SourceFileRemoved(Project& project, const std::string& storedName) override {}
    void EndProgram() override;

    // BuildHost
    Project* ActiveProject() override;
    bool IsDebugging() override { return debugger_.active; }
    void ShowBuildPane() override;
    bool SaveAllDocuments() override { return SaveModifiedDocuments(); }
    std::optional<std::string> ActiveSourceTitle() override;
    bool WriteBuildLog() override;

    // Starts Flashwick2 from the install directory; false after a message.
    bool LaunchFlashwick();

  private:
    void CreateBars();
    void CreatePanes();
    void BindCommands();
    void BindCommand(int command, std::function<void()> handler);
    void OnInternalIdle() override;
    // The title names the open solution and the active document window.
    void UpdateTitle();
    // The caret's place, and the CAP, NUM and SCRL lights of the keys.
    void UpdateStatusIndicators();
    void OnUpdateCommand(wxUpdateUIEvent& event);
    bool IsCommandEnabled(int command, const FrameState& state) const;
    void OnTabRightDown(wxAuiNotebookEvent& event);
    void RegisterPaneWindows();
    void BindSolutionAndBuildCommands();
    void StartBackgroundWorkers();
    // Project saves and builds have their Makefiles made on a worker.
    void StartMakefileJobs();
    // Ends the Makefile worker (a Makefile it was making stays as it was;
    // the next build finds it outdated and makes it again).
    void StopMakefileJobs();
    // The workers are detached; what they send after the frame is gone must
    // not reach it.
    void StopReceivingMessages();
    // Opens the file of an output pane's line at its line; a diagnostic of
    // the Build pane also puts the caret at its column and marks the line.
    void OpenFileAtLine(const SourceLocation& at, bool diagnostic);
    void SaveAllToOwnPaths();
    void CloseAll();
    void ShowAbout();
    void SavePlacement();
    void OnDropFiles(wxDropFilesEvent& event);
    // File > Open and the recent-file entries, taken before the document
    // manager's own handlers see them.
    void OnFileOpen(wxCommandEvent& event);
    void OnRecentFile(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

    FrameContext context_;
    wxAuiManager manager_;
    std::unique_ptr<FramePanes> panes_;
    std::unique_ptr<CProcessRunner> runner_;
    std::unique_ptr<RecentSolutionList> recentSolutions_;
    std::unique_ptr<SolutionWorkspace> workspace_;
    std::unique_ptr<SolutionCommands> solutionCommands_;
    ScanStop makefileStop_{false};
    std::unique_ptr<WorkerJobs> makefileJobs_;
    MakefileGeneratorHook previousGenerator_;
    MakefileScheduler previousScheduler_;
    bool makefileBusyShown_ = false;
    std::unique_ptr<BuildCommands> buildCommands_;
    SolutionExplorer* explorer_ = nullptr;
    DebuggerFlags debugger_;
    std::string toolchainRoot_;
    std::set<int> handled_;  // commands with a handler here
    int theme_ = 2;
    int storedTheme_ = 2;
    // One state serves all the update events of a round: the toolbars ask
    // for every button at each idle time, and a menu for each of its items.
    std::optional<FrameState> updateState_;
};

}  // namespace corvane
