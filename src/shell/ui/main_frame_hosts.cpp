// The main frame as the solution commands, the solution explorer and the
// build commands see it, and the wiring of those commands to the menus.
#include <wx/textctrl.h>

#include <filesystem>

#include "builder/background_makefiles.h"
#include "builder/build_goals.h"
#include "builder/line_navigation.h"
#include "builder/makefile_generator.h"
#include "builder/rich_text_writer.h"
#include "builder/ui/output_pane.h"
#include "builder/ui/user_command_dialog.h"
#include "common/main_thread_wait.h"
#include "common/maker_info.h"
#include "common/ui_bridge.h"
#include "editor/editor_control.h"
#include "editor/ui/corvane_doc.h"
#include "editor/ui/corvane_view.h"
#include "project/project.h"
#include "project/ui/new_project_command.h"
#include "project/ui/solution_commands.h"
#include "shell/app_settings.h"
#include "shell/local_clock.h"
#include "shell/ui/frame_panes.h"
#include "shell/ui/information_dialog.h"
#include "shell/ui/main_frame.h"
#include "shell/update_workers.h"

namespace corvane {

namespace {

// Gives null when there is no current view, when it is of another class, or when its document is
// not a CCorvaneDoc. Callers may therefore cast the document of a returned view without testing it
// again.
CCorvaneView* ActiveSourceWindow(wxDocManager& docs) {
    auto* view = dynamic_cast<CCorvaneView*>(docs.GetCurrentView());
    return view && dynamic_cast<CCorvaneDoc*>(view->GetDocument()) ? view : nullptr;
}

}  // namespace

// Registers factories rather than windows: a pane is made when its factory is called with a
// parent. The outer lambda turns a kind into such a factory, which captures the kind by value
// because it is called after this method has returned.
void CMainFrame::RegisterPaneWindows() {
    auto output = [this](OutputPaneKind kind) {
        return [this, kind](wxWindow* parent, const wxFont&) -> wxWindow* {
            const bool build = kind == OutputPaneKind::Build;
            auto* pane = new COutputPane(parent, kind, [this, build](const SourceLocation& at) {
                OpenFileAtLine(at, build);
            });
            // The Build pane alone reports the end of a build in the first status field and starts
            // with a welcome text; the two Find panes start empty.
            if (build) {
                pane->SetBuildEndedHandler([this](const BuildOutcome& outcome) {
                    SetStatusText(wxString::FromUTF8(BuildOutcomeText(outcome).c_str()), 0);
                });
                RichTextWriter welcome;
                welcome.Size(kPaneHalfPoints)
                    .Black()
                    .Append("  ============ Welcome to Corvane (" + ShownMakerAddresses().web +
                            ")  ============\n");
                pane->AppendRuns(welcome.TakePending());
            }
            return pane;
        };
    };
    RegisterPaneFactory(pane::Build, output(OutputPaneKind::Build));
    RegisterPaneFactory(pane::Find1, output(OutputPaneKind::Find));
    RegisterPaneFactory(pane::Find2, output(OutputPaneKind::Find));
    // Making the pane also sets explorer_, through which the solution's changes reach the tree.
    // Until then there is no tree to update, which is why the methods below test the pointer
    // first.
    RegisterPaneFactory(pane::SolutionExplorer, [this](wxWindow* parent, const wxFont&) {
        explorer_ = new SolutionExplorer(parent, *this);
        return explorer_;
    });
}

void CMainFrame::BindSolutionAndBuildCommands() {
    SolutionCommands& s = *solutionCommands_;
    BindCommand(cmd::OpenSolution, [&s] { s.OnOpenSolution(); });
    BindCommand(cmd::OpenProject, [&s] { s.OnOpenProject(); });
    BindCommand(cmd::BlankSolution, [&s] { s.OnBlankSolution(); });
    BindCommand(cmd::SaveSolution, [&s] { s.OnSaveSolution(); });
    BindCommand(cmd::CloseSolution, [&s] { s.CloseSolution(); });
    BindCommand(cmd::InsertProject, [&s] { s.OnInsertProject(); });
    BindCommand(cmd::SetActiveProject, [&s] { s.OnSelectActiveProject(); });
    BindCommand(cmd::SolutionProperties, [&s] { s.OnSolutionProperty(); });
    BindCommand(cmd::NewProject, [this] {
        RunNewProjectCommand({*workspace_, context_.store, context_.settings, context_.installDir,
                              this, [](wxDialog& d) { return d.ShowModal(); },
                              [this] { SolutionOpened(); }});
    });

    // The goal is looked up when the command arrives and dereferenced without a test, so an id may
    // join this list only if GoalOfCommand knows it.
    for (int id : {cmd::BuildProject, cmd::CompileFile, cmd::CleanAll, cmd::RebuildAll,
                   cmd::BuildBinary, cmd::BuildHex, cmd::BuildDisassembly})
        BindCommand(id, [this, id] { buildCommands_->Run(*GoalOfCommand(id)); });
    BindCommand(cmd::StopBuild, [this] { buildCommands_->Stop(); });
    BindCommand(cmd::UserCommandAfterBuild, [this] {
        if (Project* project = ActiveProject()) EditUserCommand(this, *project);
    });
}

// The handlers are registered before the threads start, so that an answer arriving at once already
// finds its receiver. The date is read once for both checks, while the handlers get the function
// SystemLocalDate and can ask for the date when their message comes.
void CMainFrame::StartBackgroundWorkers() {
    context_.bridge.Register(kMsgSolutionOpen, [this](intptr_t loaded, intptr_t) {
        return solutionCommands_->OnSolutionOpen(loaded != 0);
    });
    context_.bridge.Register(kMsgVersionUp, [this](intptr_t newest, intptr_t) {
        return HandleVersionUp(static_cast<int>(newest), context_.settings, context_.store,
                               SystemLocalDate, [this](int) {
                                   return ShowNewVersionInformation(this,
                                                                    ProductPageUrl(context_.store));
                               });
    });
    context_.bridge.Register(kMsgAdfeed, [this](intptr_t, intptr_t) {
        return HandleAdfeed(context_.store, SystemLocalDate);
    });
    const LocalDate today = SystemLocalDate();
    std::thread update =
        StartUpdateCheckIfDue(context_.settings, today, context_.store, context_.bridge);
    // When nothing is due the thread may be an empty one, and detaching that would throw; hence
    // the joinable test. A detached thread can't be joined later, so it may still be running when
    // the frame stops receiving messages.
    if (update.joinable()) update.detach();
    std::thread banner = StartBannerFetchIfDue(context_.settings, today, context_.installDir,
                                               context_.store, context_.bridge);
    if (banner.joinable()) banner.detach();
}

// The order matters: the scheduler is built on *makefileJobs_, so the jobs must exist before it is
// installed. The generator and scheduler found in place are kept, so that StopMakefileJobs can put
// them back.
void CMainFrame::StartMakefileJobs() {
    AllowMainThreadWaits();
    makefileJobs_ = std::make_unique<WorkerJobs>(context_.bridge);
    previousGenerator_ = InstallMakefileGenerator(&makefileStop_);
    previousScheduler_ = SetMakefileScheduler(
        BackgroundMakefileScheduler(*makefileJobs_, [this](const std::string& path) -> Project* {
            // The project is looked up by path at the time of the call instead of being held as a
            // pointer. If the solution was closed or the project removed meanwhile, the answer is
            // null and not a dangling pointer.
            Solution* solution = workspace_->OpenSolution();
            ProjectEntry* entry = solution ? solution->FindByProjectPath(path) : nullptr;
            return entry ? entry->project.get() : nullptr;
        }));
}

// Undoes StartMakefileJobs in an order that must be kept. The old scheduler returns first, so that
// no new job goes to the jobs about to be destroyed. Then the stop flag is raised and waits for
// the main thread are cancelled, since this thread is busy here and a worker waiting for it could
// hold up the shutdown. The generator, which was given the flag's address, is replaced last.
void CMainFrame::StopMakefileJobs() {
    SetMakefileScheduler(std::move(previousScheduler_));
    makefileStop_ = true;
    CancelMainThreadWaits();
    makefileJobs_.reset();
    SetMakefileGenerator(std::move(previousGenerator_));
}

// The handlers capture this, so they must be gone before the frame is. A message newly registered
// in StartBackgroundWorkers has to be added to this list as well.
void CMainFrame::StopReceivingMessages() {
    for (const char* message : {kMsgSolutionOpen, kMsgVersionUp, kMsgAdfeed})
        context_.bridge.Unregister(message);
}

// Null when the pane has no window yet or its window is of another class, so callers must test the
// result.
COutputPane* CMainFrame::OutputPane(int paneId) const {
    return dynamic_cast<COutputPane*>(panes_->Window(paneId));
}

void CMainFrame::OpenFileAtLine(const SourceLocation& at, bool diagnostic) {
    std::string path = at.file;
    // A relative path is joined to the project's directory by plain concatenation, so the
    // directory has to bring its own final slash: "/work/demo/" and "src/a.c" give
    // "/work/demo/src/a.c". Absolute and empty paths pass unchanged.
    if (!path.empty() && path.front() != '/') path = ActiveProjectDirectory() + path;
    if (context_.openDocument(path) != OpenResult::Document) return;
    // The view is looked up after the opening, because the line is shown in whichever source view
    // is current by then.
    CCorvaneView* view = ActiveSourceWindow(*GetDocumentManager());
    if (!view || !view->Control()) return;
    if (diagnostic) {
        const std::string text = view->Control()->LineText(at.line - 1);
        view->ShowDiagnostic(at.line, at.column > 0 ? ByteOffsetOfColumn(text, at.column) : 0);
    } else {
        view->ShowLine(at.line, -1);
    }
    view->GetFrame()->SetFocus();
}

int CMainFrame::RunDialog(wxDialog& dialog) {
    return dialog.ShowModal();
}

// Without a chooser in the context this answers false and leaves paths untouched.
bool CMainFrame::ChooseFilesToOpen(std::string& paths, const std::string& title, long flags,
                                   bool open, const std::string& filter) {
    return context_.chooseFiles && context_.chooseFiles(paths, title, flags, open, filter);
}

// Stops at the first document whose question is cancelled or whose saving fails. Documents saved
// before that stay saved, and none is closed here.
bool CMainFrame::SaveModifiedDocuments() {
    for (wxDocument* doc : GetDocumentManager()->GetDocumentsVector())
        if (doc->IsModified() && !doc->OnSaveModified()) return false;
    return true;
}

void CMainFrame::CloseAllDocuments() {
    // Asked before: closing must not ask a second time.
    for (wxDocument* doc : GetDocumentManager()->GetDocumentsVector()) {
        // Clearing the modified state comes before CloseDocuments, and changes not saved by then
        // are lost. Callers that want to offer saving must run SaveModifiedDocuments first.
        if (auto* source = dynamic_cast<CCorvaneDoc*>(doc))
            source->DiscardChanges();
        else
            doc->Modify(false);
    }
    GetDocumentManager()->CloseDocuments(true);
}

std::optional<ActiveSourceView> CMainFrame::ActiveSourceViewInfo() {
    CCorvaneView* view = ActiveSourceWindow(*GetDocumentManager());
    if (!view) return std::nullopt;
    auto* doc = static_cast<CCorvaneDoc*>(view->GetDocument());
    // The solution reopens this file: a document never saved ("unnamed1") or
    // whose file is gone would come back as an error and an empty tab.
    std::error_code error;
    // The overload with an error code doesn't throw; a path that can't be examined counts as no
    // regular file and gives no view.
    if (doc->Path().empty() || !std::filesystem::is_regular_file(doc->Path(), error))
        return std::nullopt;
    return ActiveSourceView{std::string(doc->GetTitle().utf8_str()), view->CurrentLine1()};
}

OpenResult CMainFrame::OpenDocumentFile(const std::string& path) {
    return context_.openDocument(path);
}

void CMainFrame::MoveCaretToLine(int line) {
    if (CCorvaneView* view = ActiveSourceWindow(*GetDocumentManager())) view->ShowLine(line, -1);
}

// Fills the tree from the workspace's open solution, and does nothing if either the solution or
// the explorer pane is absent.
void CMainFrame::SolutionOpened() {
    Solution* solution = workspace_->OpenSolution();
    if (solution && explorer_) explorer_->FillTree(*solution);
}

void CMainFrame::ProjectInserted(ProjectEntry& entry) {
    if (explorer_) explorer_->AddProject(entry);
}

void CMainFrame::ProjectRemoved(const std::string& entryName) {
    if (explorer_) explorer_->RemoveProject(entryName);
}

void CMainFrame::ActiveProjectChanged() {
    if (explorer_) explorer_->ShowActiveProject();
}

void CMainFrame::SolutionClosed() {
    if (explorer_) explorer_->ClearTree();
    // Output of the closed solution would name files that are no longer part of the work, so the
    // panes are emptied too. Panes without a window are skipped.
    for (int id : {pane::Build, pane::Find1, pane::Find2})
        if (COutputPane* output = OutputPane(id)) output->ClearText();
    if (auto* console = dynamic_cast<wxTextCtrl*>(panes_->Window(pane::Debug))) console->Clear();
}

void CMainFrame::ShowExplorerPane() {
    ShowPane(pane::SolutionExplorer);
}

void CMainFrame::ShowSolutionProperties() {
    solutionCommands_->OnSolutionProperty();
}

void CMainFrame::EndProgram() {
    // The tree no longer matches the solution; closing still offers to save
    // the user's documents first.
    Close();
}

Project* CMainFrame::ActiveProject() {
    return workspace_->ActiveProject();
}

// The focus goes back to the source window after the pane is shown, so that typing continues in
// the text.
void CMainFrame::ShowBuildPane() {
    ShowPane(pane::Build);
    if (CCorvaneView* view = ActiveSourceWindow(*GetDocumentManager()))
        view->GetFrame()->SetFocus();
}

std::optional<std::string> CMainFrame::ActiveSourceTitle() {
    CCorvaneView* view = ActiveSourceWindow(*GetDocumentManager());
    if (!view) return std::nullopt;
    return std::string(view->GetDocument()->GetTitle().utf8_str());
}

bool CMainFrame::WriteBuildLog() {
    return context_.settings.writeBuildLog;
}

}  // namespace corvane
