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
#include "debugger/debugger_flags.h"
#include "project/solution_workspace.h"
#include "project/ui/solution_command_host.h"
#include "shell/frame_commands.h"
#include "shell/open_document.h"

class wxAuiNotebookEvent;

namespace corvane {

class COutputPane;
class CProcessRunner;
class FrameBuildHost;
class FrameClassView;
class FrameDebugger;
class FrameExplorerHost;
class FrameProjectCommands;
class FrameFileChanges;
class FrameFindInFiles;
class FramePanes;
class FrameSolutionCommandHost;
class FrameSolutionHost;
class FrameStartPage;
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

class CMainFrame : public MainFrameBase {
  public:
    CMainFrame(wxDocManager* manager, FrameContext context);
    ~CMainFrame() override;

    SolutionWorkspace& Workspace() { return *workspace_; }
    CProcessRunner& Runner() { return *runner_; }
    DebuggerFlags& Debugger() { return debugger_; }
    FrameDebugger& DebuggerUi() { return *debuggerUi_; }
    FrameClassView& ClassViewUi() { return *classView_; }
    FramePanes& Panes() { return *panes_; }
    COutputPane* OutputPane(int paneId) const;
    BuildCommands& Builds() { return *buildCommands_; }
    FrameFindInFiles& FindInFiles() { return *findInFiles_; }
    FrameStartPage& StartPage() { return *startPage_; }
    // The frame's parts as the file router, the solution commands and the
    // build commands see them.
    SolutionHost& Solutions();
    SolutionCommandHost& SolutionCommandsHost();
    BuildHost& BuildsHost();

    void ShowPane(int id);
    void CloseDebugPanes();
    int Theme() const { return theme_; }
    void SetTheme(int theme);
    // The state the enabling rules read, taken from the frame now.
    FrameState CurrentState() const;
    bool IsCommandEnabled(int command) const;

    // Position, size and maximised state as saved at the last close.
    void RestorePlacement();

  private:
    void CreateBars();
    // The adapters through which the solution and build commands and the
    // explorer reach the frame's parts.
    void CreateHosts();
    void CreatePanes();
    // The debug session with its commands and panes.
    void CreateDebugger();
    void CreateFindInFiles();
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
    std::unique_ptr<FrameClassView> classView_;
    std::unique_ptr<FrameSolutionCommandHost> solutionCommandHost_;
    std::unique_ptr<SolutionCommands> solutionCommands_;
    std::unique_ptr<FrameSolutionHost> solutionHost_;
    std::unique_ptr<FrameStartPage> startPage_;
    // Set while the frame closes: closing its solution then shows no start page.
    bool closing_ = false;
    std::unique_ptr<FrameExplorerHost> explorerHost_;
    std::unique_ptr<FrameProjectCommands> projectCommands_;
    std::unique_ptr<FrameFileChanges> fileChanges_;
    std::unique_ptr<FrameBuildHost> buildHost_;
    ScanStop makefileStop_{false};
    std::unique_ptr<WorkerJobs> makefileJobs_;
    MakefileGeneratorHook previousGenerator_;
    MakefileScheduler previousScheduler_;
    bool makefileBusyShown_ = false;
    std::unique_ptr<BuildCommands> buildCommands_;
    DebuggerFlags debugger_;
    std::unique_ptr<FrameDebugger> debuggerUi_;
    std::unique_ptr<FrameFindInFiles> findInFiles_;
    std::string toolchainRoot_;
    std::set<int> handled_;  // commands with a handler here
    int theme_ = 2;
    int storedTheme_ = 2;
    // One state serves all the update events of a round: the toolbars ask
    // for every button at each idle time, and a menu for each of its items.
    std::optional<FrameState> updateState_;
};

}  // namespace corvane
