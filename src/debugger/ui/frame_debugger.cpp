/*
 * Runs the debugger for the main window. Commands sent as text pass through SendUser to session_,
 * and the reader thread's reports come back through BridgedEvents to the On... handlers on the
 * main thread. StartDebugger builds first, then Launch writes the startup script and starts the
 * process; StopDebugger ends the run and clears its arrow and panes. parts_.flags, shared with the
 * session, tells whether a run is on and whether it is busy. A breakpoint set in the editor waits
 * in pendingBreak_ until the debugger reports the line it chose.
 */
#include "debugger/ui/frame_debugger.h"

#include <wx/docview.h>

#include "common/maker_info.h"
#include "common/show_message.h"
#include "common/ui_bridge.h"
#include "debugger/breakpoint_answer.h"
#include "debugger/console_command.h"
#include "debugger/source_position.h"
#include "debugger/startup_script.h"
#include "debugger/ui/breakpoint_info_pane.h"
#include "debugger/ui/breakpoint_list_dialog.h"
#include "debugger/ui/debug_configuration_dialog.h"
#include "debugger/ui/debug_console.h"
#include "debugger/ui/debugger_exchange.h"
#include "debugger/ui/machine_panes.h"
#include "debugger/ui/processor_panes.h"
#include "debugger/ui/variable_panes.h"
#include "debugger/ui/waiting_indicator.h"
#include "editor/editor_control.h"
#include "editor/source_breakpoints.h"
#include "editor/ui/corvane_doc.h"
#include "editor/ui/corvane_view.h"
#include "editor/ui/open_source_documents.h"
#include "project/project.h"
#include "project/solution_workspace.h"
#include "shell/frame_commands.h"
#include "shell/toolchain_env.h"
#include "shell/ui/frame_panes.h"

namespace corvane {

namespace {

std::string SupportMessage(const char* error) {
    return std::string(error) + ShownMakerAddresses().support;
}

CCorvaneView* ViewOf(CCorvaneDoc* document) {
    // Null for no document, for a document without a view and for a first view of another class,
    // so callers need one test only.
    return document ? dynamic_cast<CCorvaneView*>(document->GetFirstView()) : nullptr;
}

}  // namespace

// The reader's reports, handed to the main thread. A report of an earlier
// run, or one that arrives after the frame's debugger is gone, is dropped.
class FrameDebugger::BridgedEvents : public DebuggerEvents {
  public:
    BridgedEvents(FrameDebugger& owner, UiBridge& bridge)
        : bridge_(bridge), owner_(std::make_shared<FrameDebugger*>(&owner)) {}
    // The cell is cleared as well as released, so a task that has already locked it still sees
    // that the owner is gone.
    ~BridgedEvents() override { *owner_ = nullptr; }

    void SetRun(int run) { run_ = run; }

    // Runs task on the main thread while the run that reported it is on.
    void Deliver(std::function<void(FrameDebugger&)> task) {
        std::weak_ptr<FrameDebugger*> weak = owner_;
        // The run is noted when the report is made and compared when the task runs. A report noted
        // in run 3 that is still queued when the session is at run 4 is dropped.
        const int run = run_.load();
        bridge_.Post([weak, run, task = std::move(task)] {
            auto owner = weak.lock();
            if (!owner || !*owner) return;
            FrameDebugger& debugger = **owner;
            if (debugger.session_->RunNumber() != run || !debugger.parts_.flags.active) return;
            task(debugger);
        });
    }

    void ConsoleText(std::string text) override {
        Deliver([text = std::move(text)](FrameDebugger& d) { d.OnConsoleText(text); });
    }
    void Question(std::string text) override {
        Deliver([text = std::move(text)](FrameDebugger& d) { d.OnQuestion(text); });
    }
    void BreakpointLine(std::string line) override {
        Deliver([line = std::move(line)](FrameDebugger& d) { d.OnBreakpointLine(line); });
    }
    void SourcePosition(std::string position) override {
        Deliver(
            [position = std::move(position)](FrameDebugger& d) { d.OnSourcePosition(position); });
    }
    void BadSourcePosition() override {
        Deliver([](FrameDebugger& d) { d.OnBadSourcePosition(); });
    }
    void Idle() override {
        Deliver([](FrameDebugger& d) { d.OnIdle(); });
    }
    void Ended() override {
        Deliver([](FrameDebugger& d) { d.OnIdle(); });
    }

  private:
    UiBridge& bridge_;
    std::shared_ptr<FrameDebugger*> owner_;
    // Set on the main thread and read on the reader thread, hence atomic.
    std::atomic<int> run_{0};
};

// session_ is built from *events_, so events_ must be declared before it in the class: members are
// initialized in declaration order, whatever the order here. installDir is joined directly to the
// file name and so must end with a separator.
FrameDebugger::FrameDebugger(Parts parts)
    : parts_(std::move(parts)),
      events_(std::make_unique<BridgedEvents>(*this, parts_.bridge)),
      session_(std::make_unique<DebuggerSession>(parts_.flags, *events_)),
      indicator_(std::make_unique<WaitingIndicator>(
          parts_.frame, parts_.installDir + "communication.gif", [this] { StopDebugger(); })) {
    SetUpBreakpointInfo();
}

FrameDebugger::~FrameDebugger() {
    // The session stops while events_ and the other members it reports to are still alive; tasks
    // queued until then are dropped once events_ is destroyed.
    session_->Stop();
}

// The debugger's breakpoint table goes to the Breakpoint Info pane as it is
// printed; the other panes' owners install their parsers themselves.
void FrameDebugger::SetUpBreakpointInfo() {
    auto publish = [this](std::vector<std::string> rows) {
        // The pane is looked up when the task runs, not when the table is printed, because it may
        // have been opened or closed in between. Without a pane the rows are dropped.
        events_->Deliver([rows = std::move(rows)](FrameDebugger& d) {
            if (auto* info =
                    dynamic_cast<CBreakpointInfoPane*>(d.parts_.panes.Window(pane::BreakpointInfo)))
                info->SetRows(rows);
        });
    };
    session_->SetParser(DebugPane::Breakpoints, std::make_shared<TextRowsParser>(publish));
}

void FrameDebugger::RegisterPaneWindows() {
    InstallProcessorPanes(*this);
    InstallVariablePanes(*this);
    InstallMachinePanes(*this);
    RegisterPaneFactory(pane::Debug, [this](wxWindow* parent, const wxFont& font) {
        // Until this factory has run there is no console, so the other methods test console_ for
        // null before they use it.
        console_ = new CDebugConsole(parent, font);
        console_->SetActions({[this] { return IsDebugging(); },
                              [this](const std::string& text) { SendUser(text, false); }});
        return console_;
    });
    RegisterPaneFactory(pane::BreakpointInfo, [this](wxWindow* parent, const wxFont&) {
        BreakpointInfoActions actions;
        actions.openAt = [this](const std::string& file, int line) {
            // A file that does not open as a document ends the action here; otherwise the active
            // source window would be an unrelated one and would jump to the line.
            if (parts_.openDocument(InProject(file)) != OpenResult::Document) return;
            if (CCorvaneView* view = ActiveSourceWindow(parts_.documents)) view->ShowLine(line, -1);
        };
        actions.sendCommand = [this](const std::string& text) { SendUser(text, false); };
        // Clears the project's list entry and the editor marker only; the debugger is told
        // separately, through sendCommand. The marker goes even when no project is active.
        actions.removeBreakpoint = [this](const std::string& file, const std::string& line) {
            if (Project* project = ActiveProject()) {
                project->breakpoints.Remove(file, line);
                project->ProjectListModified = true;
            }
            RemoveMarkers(file, line, true);
        };
        actions.canTalk = [this] { return CanTalk(); };
        return new CBreakpointInfoPane(parent, std::move(actions));
    });
}

void FrameDebugger::BindCommands(const std::function<void(int, std::function<void()>)>& bind) {
    bind(cmd::StartDebugger, [this] { StartDebugger(); });
    bind(cmd::StopDebugger, [this] { StopDebugger(); });
    // Interrupt goes straight to the session: RunControl would drop it while the debugger is busy,
    // which is just when it is needed.
    bind(cmd::Interrupt, [this] { session_->Interrupt(); });
    bind(cmd::Next, [this] { RunControl("next\n"); });
    bind(cmd::Step, [this] { RunControl("step\n"); });
    bind(cmd::Continue, [this] { RunControl("continue\n"); });
    bind(cmd::ContinueUntilCursor, [this] { AtCaretLine("until"); });
    bind(cmd::JumpToCursor, [this] { AtCaretLine("jump"); });
    bind(cmd::NextInstruction, [this] { RunControl("nexti\n"); });
    bind(cmd::StepInstruction, [this] { RunControl("stepi\n"); });
    bind(cmd::Download, [this] { RunControl("load\n"); });
    bind(cmd::DebugConfiguration, [this] { ConfigureDebugger(); });
    bind(cmd::BreakpointList, [this] { ShowBreakpointListDialog(); });
    for (const auto& info : DebugPanes()) {
        // Copied so that the command's closure holds the pane itself and not a reference to the
        // loop's variable.
        const DebugPane pane = info.pane;
        bind(info.showCommand, [this, pane] { ShowPaneAndRefresh(pane); });
    }
}

bool FrameDebugger::IsDebugging() const {
    return parts_.flags.active;
}

bool FrameDebugger::CanTalk() const {
    // Stricter than IsDebugging: while the debugger is busy a run is on, but no new command should
    // be given.
    return parts_.flags.active && !parts_.flags.busy;
}

Project* FrameDebugger::ActiveProject() const {
    return parts_.workspace.ActiveProject();
}

std::string FrameDebugger::InProject(const std::string& file) const {
    Project* project = ActiveProject();
    // Empty and absolute names pass unchanged, as does any name without an active project.
    // Otherwise the directory, which must end with a separator, goes in front: "/work/blink/" and
    // "src/main.c" give "/work/blink/src/main.c".
    if (file.empty() || file.front() == '/' || !project) return file;
    return project->directory + file;
}

// ---- start and stop ----

void FrameDebugger::StartDebugger() {
    if (parts_.flags.active || !ActiveProject()) return;
    // Launch is handed over as a continuation and may run much later, or not at all if the build
    // does not call it.
    parts_.buildBeforeDebugging([this] { Launch(); });
}

void FrameDebugger::Launch() {
    Project* project = ActiveProject();
    // Tested again because the project may have been closed, or a run started, while the build was
    // on.
    if (!project || parts_.flags.active) return;
    parts_.panes.Show(pane::Debug);
    if (console_) console_->ClearConsole();
    positionText_.clear();
    // The same prompt goes into the startup script, the console and the session; they must agree,
    // or typed lines and the debugger's output would not be recognised.
    const auto prompt = DebuggerPrompt(project->core);
    if (!prompt) {
        ShowMessage(SupportMessage("Error #0008 : Please Contact "));
        return;
    }
    const std::string script =
        StartupScript(*prompt, project->breakpoints, project->debuggerScript);
    // The script must be on disk before the process starts. It goes to the directory that is also
    // passed in DebuggerStart below.
    if (!WriteStartupScript(project->directory, script)) {
        ShowMessage(
            SupportMessage("Error #0007: Can not Creaet File (\"gdbinit\")Please Contact "));
        return;
    }
    if (console_) console_->SetPrompt(std::string(*prompt));
    // The caches are emptied before Start, so that nothing the new run reports can be wiped by a
    // late reset.
    for (const auto& reset : startResets_) reset();
    SyncOpenPanes();
    const DebuggerStart start{
        DebuggerCommandLine(project->core, project->outputDir + project->target),
        project->directory, std::string(*prompt)};
    // A failed start returns before the processor views are enabled and the indicator is shown, so
    // neither has to be undone.
    if (!session_->Start(start)) {
        ShowMessage(" Failed to Debugger process");
        return;
    }
    events_->SetRun(session_->RunNumber());
    // Every core of the table has the model's commands in its debugger.
    parts_.flags.processorViews = true;
    indicator_->Show();
}

void FrameDebugger::StopDebugger() {
    // The session goes first, so that reports still queued are dropped and cannot set a new arrow
    // or fill the panes that are closed below.
    session_->Stop();
    parts_.flags.processorViews = false;
    indicator_->Hide();
    RemoveArrow();
    parts_.panes.CloseDebugPanes();
    // Repeated after the panes have closed, so that the session no longer counts them as open.
    SyncOpenPanes();
    parts_.panes.Show(pane::Build);
}

void FrameDebugger::Deliver(std::function<void()> task) {
    // Takes the same way as the reader's own reports, so a task from a pane's owner is dropped
    // under the same conditions.
    events_->Deliver([task = std::move(task)](FrameDebugger&) { task(); });
}

void FrameDebugger::OnDebuggerStart(std::function<void()> reset) {
    startResets_.push_back(std::move(reset));
}

wxWindow* FrameDebugger::PaneWindow(int windowId) {
    return parts_.panes.Window(windowId);
}

std::optional<std::string> FrameDebugger::Ask(const std::string& command) {
    return AskDebugger(*session_, parts_.flags, parts_.bridge, command);
}

// ---- commands ----

void FrameDebugger::SendUser(const std::string& text, bool echo) {
    // Tests only for a run, not for a busy debugger: typed commands and the "yes" to a question
    // come through here, and callers that need an idle debugger test CanTalk first.
    if (!parts_.flags.active) return;
    // The user may have opened or closed panes since the last command, so the session learns the
    // present state before this one runs.
    SyncOpenPanes();
    indicator_->Show();
    session_->SendCommand(text);
    // Menu commands are echoed since the user did not type them; a line typed in the console is
    // already there.
    if (echo && console_) console_->AppendOutput(text);
}

void FrameDebugger::RunControl(const std::string& text) {
    if (CanTalk()) SendUser(text, true);
}

void FrameDebugger::AtCaretLine(const char* command) {
    CCorvaneView* view = ActiveSourceWindow(parts_.documents);
    if (!view || !CanTalk()) return;
    RunControl(std::string(command) + " " + std::to_string(view->CurrentLine1()) + "\n");
}

void FrameDebugger::SendCommand(const std::string& line) {
    // Noted before sending, so the request is in place when the debugger's answer arrives.
    RememberBreak(line);
    SendUser(line, false);
}

// A breakpoint set in the editor: the debugger may settle on another line,
// and the marker and the list entry must follow it there.
void FrameDebugger::RememberBreak(const std::string& line) {
    // Any command sent this way forgets the previous request, so an old one cannot be matched with
    // a later answer.
    pendingBreak_.reset();
    const bool hardware = line.starts_with("hbreak ");
    if (!hardware && !line.starts_with("break ")) return;
    const std::string place = line.substr(line.find(' ') + 1);
    const size_t colon = place.rfind(':');
    if (colon == std::string::npos) return;
    const int number = std::atoi(place.c_str() + colon + 1);
    if (number <= 0) return;
    pendingBreak_ = PendingBreak{place.substr(0, colon), number,
                                 hardware ? BreakpointKind::Hardware : BreakpointKind::Software};
}

void FrameDebugger::ShowPaneAndRefresh(DebugPane pane) {
    parts_.panes.Show(PaneInfo(pane).windowId);
    // The pane is marked open before the refresh is requested, so the session does not take it for
    // a closed one.
    session_->SetPaneOpen(pane, true);
    session_->RequestRefresh(pane);
}

void FrameDebugger::SyncOpenPanes() {
    for (const auto& info : DebugPanes())
        session_->SetPaneOpen(info.pane, parts_.panes.IsShown(info.windowId));
}

void FrameDebugger::ConfigureDebugger() {
    if (Project* project = ActiveProject()) EditDebugConfiguration(parts_.frame, *project);
}

void FrameDebugger::ShowBreakpointListDialog() {
    Project* project = ActiveProject();
    if (!project) return;
    BreakpointListActions actions;
    actions.removeMarker = [this](const std::string& file, const std::string& line) {
        RemoveMarkers(file, line, false);
    };
    actions.sendToDebugger = [this](const std::string& text) { SendUser(text, false); };
    // A snapshot taken when the dialog opens. Should the run end while it is shown, SendUser still
    // drops the command.
    actions.debugging = parts_.flags.active;
    ShowBreakpointList(parts_.frame, *project, std::move(actions));
}

// ---- the reader's reports ----

void FrameDebugger::OnConsoleText(const std::string& text) {
    if (console_) console_->AppendOutput(text);
}

void FrameDebugger::OnQuestion(const std::string& text) {
    if (ShowMessage(text, MessageKind::YesNo) == MessageAnswer::Yes) SendUser("yes\n", false);
}

void FrameDebugger::OnIdle() {
    indicator_->Hide();
}

void FrameDebugger::OnBadSourcePosition() {
    ShowMessage(SupportMessage("Error #0005 : Please Contact "));
    session_->Stop();
    indicator_->Hide();
}

bool FrameDebugger::OpenQuietly(const std::string& path) {
    const bool shown = indicator_->IsShownOnScreen();
    if (shown) indicator_->Hide();
    const bool opened = parts_.openDocument(path) == OpenResult::Document;
    // The indicator returns only if it was on screen before, and does so whether or not the
    // document opened.
    if (shown) indicator_->Show();
    return opened;
}

void FrameDebugger::OnSourcePosition(const std::string& text) {
    positionText_ = text;
    const auto position = ParseSourcePosition(text);
    // Text that does not parse leaves the present arrow where it is.
    if (!position) return;
    std::string path = position->file;
    Project* project = ActiveProject();
    // ToNativePath rewrites path in place; when it fails, the whole run is stopped, not just this
    // step.
    if (!ToNativePath(path, project ? project->directory : "")) {
        StopDebugger();
        return;
    }
    // The old arrow goes before the new document is sought, so a file that cannot be opened leaves
    // no arrow at a place the target has left.
    RemoveArrow();
    // Most stops are in the document in front: no need to open it again.
    CCorvaneView* view = ActiveSourceWindow(parts_.documents);
    if (!view || std::string(view->GetDocument()->GetFilename().utf8_str()) != path) {
        if (!OpenQuietly(path)) return;
        // Fetched again, because opening the document changes which window is active.
        view = ActiveSourceWindow(parts_.documents);
    }
    if (!view) return;
    view->ShowLine(position->line, kDebugLineMarker);
    // The arrow is remembered by title and line, not by view pointer, since the user may close the
    // document before the arrow is removed.
    arrowTitle_ = std::string(view->GetDocument()->GetTitle().utf8_str());
    arrowLine_ = position->line;
}

void FrameDebugger::RemoveArrow() {
    if (arrowLine_ > 0) {
        if (CCorvaneView* view = ViewOf(FindSourceDocument(parts_.documents, arrowTitle_)))
            view->ClearDebugLine(arrowLine_);
    }
    arrowLine_ = 0;
}

void FrameDebugger::OnBreakpointLine(const std::string& line) {
    const auto answer = RecogniseBreakpointAnswer(line);
    Project* project = ActiveProject();
    std::optional<PendingBreak> asked;
    // Takes the request and empties pendingBreak_ in one step, before any return, so that each
    // request meets one answer at most.
    asked.swap(pendingBreak_);
    if (!answer || !project || !OpenQuietly(InProject(answer->file))) return;
    CCorvaneView* view = ActiveSourceWindow(parts_.documents);
    if (!view || !view->Control()) return;
    if (asked && asked->file == answer->file && asked->kind == answer->kind &&
        asked->line != answer->line) {
        ClearBreakpointMarkers(*view->Control(), asked->line - 1);
        project->breakpoints.Remove(answer->file, std::to_string(asked->line));
    }
    view->ShowLine(answer->line, -1);
    MarkBreakpoint(*view->Control(), answer->line - 1, answer->kind);
    project->ProjectListModified = true;
    project->breakpoints.AddLine(answer->file, answer->line, answer->kind);
}

void FrameDebugger::RemoveMarkers(const std::string& title, const std::string& line,
                                  bool ignoreCase) {
    const int number = std::atoi(line.c_str());
    // atoi gives 0 for text that is not a number; going on would pass index -1 to the editor.
    if (number <= 0) return;
    for (CCorvaneDoc* document : OpenSourceDocuments(parts_.documents)) {
        const std::string docTitle(document->GetTitle().utf8_str());
        const bool same =
            ignoreCase ? wxString::FromUTF8(docTitle).IsSameAs(wxString::FromUTF8(title), false)
                       : docTitle == title;
        CCorvaneView* view = ViewOf(document);
        // A matching document without a usable view is passed over, so the search goes on to the
        // next one even when only one is to be cleared.
        if (!same || !view || !view->Control()) continue;
        ClearBreakpointMarkers(*view->Control(), number - 1);
        if (ignoreCase) return;  // the first such document only
    }
}

}  // namespace corvane
