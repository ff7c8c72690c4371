#pragma once
// The debugger as the main frame offers it: the Debug menu's commands, the
// debug console and panes, the current-line arrow in the editor, the
// breakpoints the debugger reports, and the "Waiting...." indicator. The
// session's reader reports arrive here on the main thread, through the UI
// bridge.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "debugger/breakpoint_list.h"
#include "debugger/debugger_session.h"
#include "debugger/ui/debug_pane_context.h"
#include "editor/editor_host.h"
#include "shell/open_document.h"

class wxDocManager;
class wxWindow;

namespace corvane {

class CDebugConsole;
class FramePanes;
class PaneRowsTarget;
class Project;
class SettingsStore;
class SolutionWorkspace;
class UiBridge;
class WaitingIndicator;

class FrameDebugger : public DebuggerCommands, private DebugPaneContext {
  public:
    struct Parts {
        wxWindow* frame;
        UiBridge& bridge;
        DebuggerFlags& flags;
        SolutionWorkspace& workspace;
        wxDocManager& documents;
        FramePanes& panes;
        std::function<OpenResult(const std::string&)> openDocument;
        // Saves and rebuilds when needed, then runs the continuation.
        std::function<void(std::function<void()>)> buildBeforeDebugging;
        std::string installDir;  // ends in "/"
        SettingsStore& store;
    };
    explicit FrameDebugger(Parts parts);
    ~FrameDebugger() override;

    // The console and Breakpoint Info windows; before the panes are made.
    void RegisterPaneWindows();
    // Binds every debugger command through bind(command, handler).
    void BindCommands(const std::function<void(int, std::function<void()>)>& bind);

    bool IsDebugging() const override;
    // A command of the editor (a breakpoint toggled while debugging).
    void SendCommand(const std::string& line) override;

    void StartDebugger();
    void StopDebugger();
    // A dialog's question to the stopped debugger; see AskDebugger.
    std::optional<std::string> Ask(const std::string& command) override;
    DebuggerSession& Session() override { return *session_; }
    WaitingIndicator& Indicator() { return *indicator_; }
    // The document title and line (from 1) that carry the arrow; line 0: none.
    const std::string& ArrowTitle() const { return arrowTitle_; }
    int ArrowLine() const { return arrowLine_; }

  private:
    class BridgedEvents;

    // The panes' view of this debugger.
    void Deliver(std::function<void()> task) override;
    void OnDebuggerStart(std::function<void()> reset) override;
    wxWindow* PaneWindow(int windowId) override;
    wxWindow* Frame() override { return parts_.frame; }
    SettingsStore& Store() override { return parts_.store; }
    bool TargetStopped() const override { return CanTalk(); }
    void AppendConsole(const std::string& text) override { OnConsoleText(text); }

    struct PendingBreak {
        std::string file;
        int line;
        BreakpointKind kind;
    };

    void Launch();
    void SetUpBreakpointInfo();
    // A command the user gave: shown in the console when echo is set.
    void SendUser(const std::string& text, bool echo);
    void RunControl(const std::string& text);
    void AtCaretLine(const char* command);
    void ShowPaneAndRefresh(DebugPane pane);
    void SyncOpenPanes();
    bool CanTalk() const;
    Project* ActiveProject() const;
    std::string InProject(const std::string& file) const;
    // Opens the file as a document with the indicator out of the way.
    bool OpenQuietly(const std::string& path);

    void OnConsoleText(const std::string& text);
    void OnQuestion(const std::string& text);
    void OnBreakpointLine(const std::string& line);
    void OnSourcePosition(const std::string& text);
    void OnBadSourcePosition();
    void OnIdle();
    void RemoveArrow();
    void RemoveMarkers(const std::string& title, const std::string& line, bool ignoreCase);
    void ShowBreakpointListDialog();
    void ConfigureDebugger();
    void RememberBreak(const std::string& line);

    Parts parts_;
    std::unique_ptr<BridgedEvents> events_;
    std::unique_ptr<DebuggerSession> session_;
    std::unique_ptr<WaitingIndicator> indicator_;
    CDebugConsole* console_ = nullptr;
    std::string positionText_;
    std::string arrowTitle_;
    int arrowLine_ = 0;
    std::optional<PendingBreak> pendingBreak_;
    std::vector<std::function<void()>> startResets_;
};

}  // namespace corvane
