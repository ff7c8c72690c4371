#pragma once
// The main window: an AUI MDI frame whose tabs hold the open documents,
// surrounded by the menu bar, six toolbars, the status bar and eighteen
// docking panes. It owns the open solution, the shared child-process runner
// and the toolchain root, routes the commands and decides their enabling.
#include <wx/aui/aui.h>
#include <wx/docview.h>

#include <atomic>
#include <functional>
#include <memory>
#include <set>

#include "project/solution_workspace.h"
#include "shell/frame_commands.h"
#include "shell/open_document.h"

class wxAuiNotebookEvent;

namespace corvane {

class CProcessRunner;
class FramePanes;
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
};

// Flags of the debugger session that the enabling rules read; the session
// sets them from its own threads.
struct DebuggerFlags {
    std::atomic<bool> active{false};
    std::atomic<bool> busy{false};
    std::atomic<bool> processorViews{false};
};

class CMainFrame : public MainFrameBase, public SolutionHost {
  public:
    CMainFrame(wxDocManager* manager, FrameContext context);
    ~CMainFrame() override;

    SolutionWorkspace& Workspace() { return *workspace_; }
    CProcessRunner& Runner() { return *runner_; }
    DebuggerFlags& Debugger() { return debugger_; }
    FramePanes& Panes() { return *panes_; }
    // "" means the build shell, make and the cross tools come from the search path.
    const std::string& ToolchainRoot() const { return toolchainRoot_; }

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

    // Starts Flashwick2 from the install directory; false after a message.
    bool LaunchFlashwick();

  private:
    void CreateBars();
    void CreatePanes();
    void BindCommands();
    void BindCommand(int command, std::function<void()> handler);
    void OnUpdateCommand(wxUpdateUIEvent& event);
    void OnTabRightDown(wxAuiNotebookEvent& event);
    intptr_t OnSolutionOpen(bool loaded);
    void SaveAllDocuments();
    void CloseAllDocuments();
    void ShowAbout();
    void SavePlacement();
    void OnDropFiles(wxDropFilesEvent& event);
    void OnClose(wxCloseEvent& event);

    FrameContext context_;
    wxAuiManager manager_;
    std::unique_ptr<FramePanes> panes_;
    std::unique_ptr<CProcessRunner> runner_;
    std::unique_ptr<RecentSolutionList> recentSolutions_;
    std::unique_ptr<SolutionWorkspace> workspace_;
    DebuggerFlags debugger_;
    std::string toolchainRoot_;
    std::set<int> handled_;  // commands with a handler here
    int theme_ = 2;
    int storedTheme_ = 2;
};

}  // namespace corvane
