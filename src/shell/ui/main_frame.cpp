#include "shell/ui/main_frame.h"

#include <wx/aboutdlg.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/filehistory.h>
#include <wx/hyperlink.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <sstream>
#include <utility>

#include "browse/ui/frame_class_view.h"
#include "builder/build_outcome.h"
#include "builder/ui/frame_build_host.h"
#include "builder/ui/output_pane.h"
#include "common/main_thread_wait.h"
#include "common/maker_info.h"
#include "common/menu_ids.h"
#include "common/ui/lock_key_fields.h"
#include "common/ui_bridge.h"
#include "debugger/ui/frame_debugger.h"
#include "editor/ui/corvane_doc.h"
#include "editor/ui/corvane_view.h"
#include "editor/ui/open_source_documents.h"
#include "project/project.h"
#include "project/ui/frame_explorer_host.h"
#include "project/ui/frame_project_commands.h"
#include "project/ui/frame_solution_hosts.h"
#include "project/ui/solution_commands.h"
#include "search/ui/frame_find_in_files.h"
#include "shell/app_settings.h"
#include "shell/document_routing.h"
#include "shell/flashwick_start.h"
#include "shell/frame_title.h"
#include "shell/process_runner.h"
#include "shell/recent_lists.h"
#include "shell/settings_store.h"
#include "shell/toolchain_env.h"
#include "shell/ui/command_ids.h"
#include "shell/ui/customize_dialog.h"
#include "shell/ui/frame_file_changes.h"
#include "shell/ui/frame_menus.h"
#include "shell/ui/frame_panes.h"
#include "shell/ui/frame_preferences.h"
#include "shell/ui/frame_theme.h"
#include "shell/ui/frame_toolbars.h"
#include "shell/ui/product_art.h"
#include "shell/ui/splash_window.h"
#include "startpage/ui/frame_start_page.h"

namespace corvane {

namespace {

constexpr const char* kCommandBarsRecord = "CommandBars";
constexpr const char* kNormalLayoutRecord = "NormalLayout";
constexpr const char* kPlacementRecord = "MainWindowPlacement";
constexpr const char* kViewLineNumberEntry = "m_bViewLineNumber";
// The status bar's fields after the message area.
constexpr int kMessageField = 0;
constexpr int kCaretField = 1;
constexpr int kCapsField = 2;  // then Num and Scroll

class StoredRecentSolutions : public RecentSolutionList {
  public:
    explicit StoredRecentSolutions(SettingsStore& store) : store_(store) {}
    void AddRecentSolution(const std::string& path) override {
        corvane::AddRecentSolution(store_, path);
    }
    void RemoveRecentSolution(const std::string& path) override {
        corvane::RemoveRecentSolution(store_, path);
    }

  private:
    SettingsStore& store_;
};

// "Fixedsys" when the system has it, the toolkit's monospace font otherwise.
wxFont PaneFont() {
    wxFont paneFont(wxFontInfo(10).FaceName("Fixedsys"));
    if (!paneFont.IsOk() || paneFont.GetFaceName() != "Fixedsys")
        paneFont = wxFont(wxFontInfo(10).Family(wxFONTFAMILY_TELETYPE));
    return paneFont;
}

// Commands the document manager carries out under the toolkit's stock ids
// (which their menu items cannot carry, see command_ids.cpp).
constexpr std::pair<int, int> kDocumentManagerCommands[] = {{cmd::CloseDocument, wxID_CLOSE},
                                                            {cmd::SaveAs, wxID_SAVEAS},
                                                            {cmd::PageSetup, wxID_PAGE_SETUP}};

}  // namespace

CMainFrame::CMainFrame(wxDocManager* manager, FrameContext context)
    : MainFrameBase(manager, nullptr, wxID_ANY, "[Corvane]", wxDefaultPosition, wxSize(1200, 800)),
      context_(std::move(context)),
      runner_(std::make_unique<CProcessRunner>()),
      recentSolutions_(std::make_unique<StoredRecentSolutions>(context_.store)),
      workspace_(std::make_unique<SolutionWorkspace>(context_.bridge, *recentSolutions_)) {
    FindToolchainRoot(context_.store.GetText(kToolchainRootSection, kToolchainRootKey, ""),
                      ShownMakerAddresses().support, toolchainRoot_);
    manager_.SetManagedWindow(this);
    SetIcons(ApplicationIcons());
    CreateBars();
    panes_ = std::make_unique<FramePanes>(manager_, this, PaneFont());
    CreateHosts();
    CreateDebugger();
    RegisterPaneWindows();
    CreatePanes();
    StartMakefileJobs();
    buildCommands_ = std::make_unique<BuildCommands>(
        *buildHost_, context_.bridge, OutputPane(pane::Build)->Target(), *makefileJobs_);
    CreateFindInFiles();
    BindCommands();
    BindSolutionAndBuildCommands();
    storedTheme_ = theme_ = context_.settings.theme;
    ApplyTheme(manager_, *this, theme_);
    manager_.Update();
    CSplashWnd::SetMainFrameReady();
    StartBackgroundWorkers();
}

CMainFrame::~CMainFrame() {
    fileChanges_.reset();  // no check while the frame goes
    StopReceivingMessages();
    debuggerUi_.reset();  // ends a debug session and its reader
    GetDocumentManager()->Unbind(wxEVT_MENU, &CMainFrame::OnFileOpen, this, wxID_OPEN);
    GetDocumentManager()->Unbind(wxEVT_MENU, &CMainFrame::OnRecentFile, this, wxID_FILE1,
                                 wxID_FILE9);
    buildCommands_.reset();  // stops a running build and waits for its monitor
    findInFiles_.reset();    // stops a running search and waits for its worker
    StopMakefileJobs();
    manager_.UnInit();
}

void CMainFrame::CreateBars() {
    CreateStatusBar(5);
    const int widths[] = {-1, 130, 50, 50, 50};
    GetStatusBar()->SetStatusWidths(5, widths);

    MainMenus menus = CreateMainMenuBar();
    SetMenuBar(menus.bar);
    if (menus.recentFiles) {
        GetDocumentManager()->FileHistoryUseMenu(menus.recentFiles);
        GetDocumentManager()->FileHistoryAddFilesToMenu(menus.recentFiles);
    }
    auto keys = MainAccelerators();
    SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(keys.size()), keys.data()));

    AddToolbars(manager_, this);
    if (auto record = context_.store.LoadLayout(kCommandBarsRecord)) {
        for (const auto& line : wxSplit(wxString::FromUTF8(record->c_str()), '\n')) {
            wxAuiPaneInfo stored;
            manager_.LoadPaneInfo(line, stored);
            wxAuiPaneInfo& bar = manager_.GetPane(stored.name);
            if (!bar.IsOk() || !bar.IsToolbar()) continue;
            stored.window = bar.window;
            stored.frame = bar.frame;
            bar = stored;
        }
    }
}

void CMainFrame::CreateHosts() {
    const FileRoutes files{context_.openDocument, context_.chooseFiles};
    wxDocManager& documents = *GetDocumentManager();
    classView_ = std::make_unique<FrameClassView>(FrameClassView::Parts{
        *workspace_, context_.settings, *panes_, [this](const std::string& path, int line) {
            OpenFileAtLine(SourceLocation{path, line, 0}, false);
        }});
    fileChanges_ = std::make_unique<FrameFileChanges>(documents, *classView_);
    solutionCommandHost_ = std::make_unique<FrameSolutionCommandHost>(
        FrameSolutionCommandHost::Parts{*workspace_, context_.store, context_.settings, this,
                                        documents, *panes_, *classView_, files, [this] {
                                            if (!closing_) startPage_->OpenStartPage();
                                        }});
    solutionCommands_ = std::make_unique<SolutionCommands>(*solutionCommandHost_);
    solutionHost_ = std::make_unique<FrameSolutionHost>(*workspace_, *solutionCommands_);
    startPage_ = std::make_unique<FrameStartPage>(
        StartPageParts{documents, this, context_.store, context_.settings, context_.installDir,
                       context_.openDocument, *solutionHost_});
    projectCommands_ = std::make_unique<FrameProjectCommands>(FrameProjectCommands::Parts{
        *workspace_, context_.store, this, files, *classView_, *solutionCommandHost_});
    explorerHost_ = std::make_unique<FrameExplorerHost>(
        files, *panes_, *solutionCommands_, *classView_, [this] { Close(); },
        [this] { projectCommands_->OnProjectSettings(); });
    buildHost_ = std::make_unique<FrameBuildHost>(
        FrameBuildHost::Parts{*workspace_, *runner_, toolchainRoot_, debugger_.active, documents,
                              *panes_, context_.settings});
}

void CMainFrame::CreateDebugger() {
    debuggerUi_ = std::make_unique<FrameDebugger>(
        FrameDebugger::Parts{this, context_.bridge, debugger_, *workspace_, *GetDocumentManager(),
                             *panes_, context_.openDocument,
                             [this](std::function<void()> start) {
                                 buildCommands_->BuildBeforeDebugging(std::move(start));
                             },
                             context_.installDir, context_.store});
    debuggerUi_->RegisterPaneWindows();
}

void CMainFrame::CreateFindInFiles() {
    findInFiles_ = std::make_unique<FrameFindInFiles>(FrameFindInFiles::Parts{
        this, context_.bridge, *runner_, context_.store, *GetDocumentManager(), context_.installDir,
        [this] { return solutionHost_->ActiveProjectDirectory(); },
        [this](int id) { return OutputPane(id); }, [this](int id) { ShowPane(id); }});
}

SolutionHost& CMainFrame::Solutions() {
    return *solutionHost_;
}

SolutionCommandHost& CMainFrame::SolutionCommandsHost() {
    return *solutionCommandHost_;
}

BuildHost& CMainFrame::BuildsHost() {
    return *buildHost_;
}

void CMainFrame::CreatePanes() {
    panes_->CreateDefaultLayout();
    manager_.AddPane(GetClientWindow(), wxAuiPaneInfo().Name("documents").CenterPane());
    if (auto record = context_.store.LoadLayout(kNormalLayoutRecord);
        record && panes_->LoadLayout(*record)) {
        panes_->CloseDebugPanes();
    }
    if (auto* book = wxDynamicCast(GetClientWindow(), wxAuiNotebook))
        book->Bind(wxEVT_AUINOTEBOOK_TAB_RIGHT_DOWN, &CMainFrame::OnTabRightDown, this);
}

void CMainFrame::BindCommand(int command, std::function<void()> handler) {
    handled_.insert(command);
    Bind(
        wxEVT_MENU, [handler](wxCommandEvent&) { handler(); }, WxIdOfCommand(command));
}

void CMainFrame::BindCommands() {
    for (int id : {pane::Build, pane::Find1, pane::Find2, pane::Debug, pane::SolutionExplorer,
                   pane::ClassView})
        BindCommand(id, [this, id] { ShowPane(id); });
    BindCommand(cmd::ThemeOfficeXP, [this] { SetTheme(0); });
    BindCommand(cmd::ThemeOffice2003, [this] { SetTheme(2); });
    BindCommand(cmd::ThemeWindowsXP, [this] { SetTheme(3); });
    BindCommand(cmd::LineNumber, [this] {
        ToggleLineNumbers(*GetDocumentManager());
        // Kept at once: the program starts with the margin as it was left.
        context_.store.PutInt(kSettingsSection, kViewLineNumberEntry,
                              context_.editorSettings.viewLineNumber ? 1 : 0);
    });
    BindCommand(cmd::Preferences, [this] {
        RunPreferencesCommand(this, *GetDocumentManager(), context_.store, context_.settings,
                              context_.editorSettings);
    });
    BindCommand(cmd::SaveAll, [this] { SaveAllToOwnPaths(); });
    BindCommand(cmd::CloseAll, [this] { CloseAll(); });
    BindCommand(cmd::ExecuteFlashwick, [this] { StartFlashwick(context_.installDir); });
    BindCommand(cmd::CustomizeToolbars, [this] {
        CustomizeDialog dialog(this, manager_, *GetMenuBar());
        if (dialog.ShowModal() == wxID_OK) dialog.Apply();
    });
    BindCommand(cmd::About, [this] { ShowAbout(); });
    debuggerUi_->BindCommands(
        [this](int command, std::function<void()> handler) { BindCommand(command, handler); });
    BindCommand(cmd::Exit, [this] { Close(); });
    for (auto [command, stockId] : kDocumentManagerCommands)
        Bind(
            wxEVT_MENU,
            [this, stockId = stockId](wxCommandEvent&) {
                wxCommandEvent forwarded(wxEVT_MENU, stockId);
                GetDocumentManager()->ProcessEvent(forwarded);
            },
            WxIdOfCommand(command));
    // Every command of the menus and toolbars that no window nearer the
    // user took is judged here: the frame's own by their rules, a view's
    // (the editing commands, also those with the toolkit's ids) are off
    // while no view takes them.
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateCommand, this, MenuIdForCommand(32700),
         MenuIdForCommand(35100));
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateCommand, this, MenuIdForCommand(57340),
         MenuIdForCommand(57700));
    for (int id : {wxID_UNDO, wxID_REDO, wxID_CUT, wxID_COPY, wxID_PASTE, wxID_SELECTALL, wxID_FIND,
                   wxID_REPLACE})
        Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateCommand, this, id);
    Bind(wxEVT_MENU_OPEN, [this](wxMenuEvent& event) {
        updateState_.reset();
        event.Skip();
    });
    // The document manager answers these before any window: with the
    // toolkit's own dialog, and opening every file (a solution too) as text.
    wxDocManager* documents = GetDocumentManager();
    documents->Bind(wxEVT_MENU, &CMainFrame::OnFileOpen, this, wxID_OPEN);
    documents->Bind(wxEVT_MENU, &CMainFrame::OnRecentFile, this, wxID_FILE1, wxID_FILE9);
    DragAcceptFiles(true);
    Bind(wxEVT_DROP_FILES, &CMainFrame::OnDropFiles, this);
    Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
}

FrameState CMainFrame::CurrentState() const {
    FrameState s;
    s.solutionOpen = workspace_->IsOpen();
    if (Solution* solution = workspace_->OpenSolution())
        s.projectCount = static_cast<int>(solution->projects.size());
    if (Project* project = workspace_->ActiveProject()) {
        s.projectActive = true;
        s.projectIsLibrary = !project->executable;
        for (const auto& entry : project->sourceFiles) s.projectSourceFiles.push_back(entry.name);
    }
    s.solutionLoading = workspace_->IsLoading();
    // A build waiting for its Makefile holds the runner already.
    // So does a search whose worker still reads what grep left.
    s.runnerRunning =
        runner_->IsRunning() || buildCommands_->IsBuildRunning() || findInFiles_->IsSearching();
    s.debugActive = debugger_.active;
    s.debugBusy = debugger_.busy;
    s.processorViews = debugger_.processorViews;
    wxDocManager* docs = GetDocumentManager();
    wxView* view = docs->GetCurrentView();
    s.documentWindowActive = view != nullptr;
    if (view && dynamic_cast<CCorvaneDoc*>(view->GetDocument()))
        s.activeSourceTitle = std::string(view->GetDocument()->GetTitle().utf8_str());
    s.sourceDocumentCount = static_cast<int>(OpenSourceDocuments(*docs).size());
    return s;
}

bool CMainFrame::IsCommandEnabled(int command) const {
    return IsCommandEnabled(command, CurrentState());
}

bool CMainFrame::IsCommandEnabled(int command, const FrameState& state) const {
    auto rule = RuleOfCommand(command);
    if (!rule || !handled_.count(command) || !corvane::IsEnabled(*rule, state)) return false;
    // Stop build stops a build or a search, whichever holds the runner.
    return command != cmd::StopBuild || buildCommands_->CanStop() || findInFiles_->IsSearching();
}

void CMainFrame::OnInternalIdle() {
    // Runs before the idle-time updates of the menus and of the toolbars
    // (the frame's children), so each round reads the state of its moment.
    updateState_.reset();
    UpdateTitle();
    UpdateStatusIndicators();
    MainFrameBase::OnInternalIdle();
}

void CMainFrame::UpdateStatusIndicators() {
    wxStatusBar* bar = GetStatusBar();
    if (!bar) return;
    const auto show = [bar](int field, const wxString& text) {
        SetStatusTextIfChanged(*bar, field, text);
    };
    // The caret's place belongs to the active source document; the start
    // page has none.
    if (!dynamic_cast<CCorvaneView*>(GetDocumentManager()->GetCurrentView())) show(kCaretField, "");
    ShowLockKeys(*bar, kCapsField, context_.keyState);
    // The dependency scans of a save or a build run meanwhile on a worker.
    const bool makingMakefiles = makefileJobs_ && makefileJobs_->Busy();
    if (makingMakefiles != makefileBusyShown_) {
        makefileBusyShown_ = makingMakefiles;
        show(kMessageField, makingMakefiles ? kMakingMakefileStatus : "");
    }
}

void CMainFrame::UpdateTitle() {
    Solution* solution = workspace_->OpenSolution();
    wxAuiMDIChildFrame* child = GetActiveChild();
    const std::string title = MainWindowTitle(
        solution ? solution->name : "", child ? std::string(child->GetTitle().utf8_str()) : "");
    const wxString text = wxString::FromUTF8(title.c_str());
    if (GetTitle() != text) SetTitle(text);
}

void CMainFrame::OnUpdateCommand(wxUpdateUIEvent& event) {
    const int command = CommandOfWxId(event.GetId());
    for (auto [forwarded, stockId] : kDocumentManagerCommands) {
        if (forwarded != command) continue;
        wxUpdateUIEvent asked(stockId);
        GetDocumentManager()->ProcessEvent(asked);
        event.Enable(!asked.GetSetEnabled() || asked.GetEnabled());
        return;
    }
    if (!RuleOfCommand(command)) {
        // A view command with no view to take it.
        event.Enable(false);
        return;
    }
    if (!updateState_) updateState_ = CurrentState();
    event.Enable(IsCommandEnabled(command, *updateState_));
    switch (command) {
        case cmd::ThemeOfficeXP:
            event.Check(theme_ == 0);
            break;
        case cmd::ThemeOffice2003:
            event.Check(theme_ == 2);
            break;
        case cmd::ThemeWindowsXP:
            event.Check(theme_ == 3);
            break;
        case cmd::LineNumber:
            event.Check(context_.editorSettings.viewLineNumber);
            break;
        default:
            break;
    }
}

void CMainFrame::ShowPane(int id) {
    panes_->Show(id);
}

void CMainFrame::CloseDebugPanes() {
    panes_->CloseDebugPanes();
}

void CMainFrame::SetTheme(int theme) {
    theme_ = theme;
    ApplyTheme(manager_, *this, theme_);
}

void CMainFrame::SaveAllToOwnPaths() {
    // Every source document goes to its own path; no name is asked for.
    for (wxDocument* doc : OpenSourceDocuments(*GetDocumentManager()))
        if (!doc->GetFilename().empty()) doc->OnSaveDocument(doc->GetFilename());
}

void CMainFrame::CloseAll() {
    // Closing all asks about modified documents, as every other way of
    // closing a document does.
    GetDocumentManager()->CloseDocuments(false);
}

void CMainFrame::OnTabRightDown(wxAuiNotebookEvent& event) {
    auto* book = wxDynamicCast(event.GetEventObject(), wxAuiNotebook);
    if (!book || event.GetSelection() == wxNOT_FOUND) return;
    book->SetSelection(event.GetSelection());
    wxMenu popup;
    popup.Append(WxIdOfCommand(cmd::CloseDocument), "&Close");
    popup.Append(wxID_SAVE, "&Save");
    popup.Append(WxIdOfCommand(cmd::CloseAll), "Close &All");
    PopupMenu(&popup);
}

void CMainFrame::ShowAbout() {
    wxDialog dialog(this, wxID_ANY, "About Corvane 2");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(&dialog, wxID_ANY, ""), 0, wxALL, 4);
    sizer->Add(new wxStaticText(&dialog, wxID_ANY, "Bug report && Help :"), 0, wxLEFT | wxRIGHT,
               12);
    const MakerAddresses& maker = ShownMakerAddresses();
    const wxString web = wxString::FromUTF8(maker.web.c_str());
    const wxString support = wxString::FromUTF8(maker.support.c_str());
    sizer->Add(new wxHyperlinkCtrl(&dialog, wxID_ANY, web, web), 0, wxLEFT | wxRIGHT, 24);
    sizer->Add(new wxHyperlinkCtrl(&dialog, wxID_ANY, support, "mailto:" + support), 0,
               wxLEFT | wxRIGHT, 24);
    sizer->Add(new wxStaticBitmap(&dialog, wxID_ANY, AboutPicture()), 0,
               wxALIGN_CENTER_HORIZONTAL | wxTOP, 12);
    sizer->Add(new wxStaticText(&dialog, wxID_ANY, "Corvane2 Version Info : 2.40"), 0, wxALL, 12);
    sizer->Add(new wxButton(&dialog, wxID_OK, "OK"), 0, wxALIGN_RIGHT | wxALL, 8);
    dialog.SetSizerAndFit(sizer);
    dialog.ShowModal();
}

void CMainFrame::SavePlacement() {
    wxRect r = GetRect();
    std::ostringstream record;
    record << r.x << ' ' << r.y << ' ' << r.width << ' ' << r.height << ' '
           << (IsMaximized() ? 1 : 0);
    context_.store.SaveLayout(kPlacementRecord, record.str());
}

void CMainFrame::RestorePlacement() {
    auto record = context_.store.LoadLayout(kPlacementRecord);
    if (!record) return;
    std::istringstream in(*record);
    int x, y, w, h, maximized;
    if (!(in >> x >> y >> w >> h >> maximized) || w < 100 || h < 100) return;
    SetSize(x, y, w, h);
    if (maximized) Maximize();
}

void CMainFrame::OnDropFiles(wxDropFilesEvent& event) {
    for (int i = 0; i < event.GetNumberOfFiles(); ++i)
        context_.openDocument(std::string(event.GetFiles()[i].utf8_str()));
}

void CMainFrame::OnFileOpen(wxCommandEvent&) {
    std::string joined;
    if (!solutionCommandHost_->ChooseFilesToOpen(joined, "Open Document In Corvane", wxFD_MULTIPLE,
                                                 true, ""))
        return;
    for (const auto& path : SplitChosenFiles(joined)) context_.openDocument(path);
}

void CMainFrame::OnRecentFile(wxCommandEvent& event) {
    wxFileHistory* history = GetDocumentManager()->GetFileHistory();
    const size_t entry = static_cast<size_t>(event.GetId() - wxID_FILE1);
    if (!history || entry >= history->GetCount()) return;
    const std::string path(history->GetHistoryFile(entry).utf8_str());
    if (context_.openDocument(path) == OpenResult::None) history->RemoveFileFromHistory(entry);
}

void CMainFrame::OnClose(wxCloseEvent& event) {
    if (theme_ != storedTheme_) {
        SaveTheme(context_.store, theme_);
        storedTheme_ = theme_;
    }
    closing_ = true;
    const bool cancelled = workspace_->IsOpen() ? !solutionHost_->CloseSolution()
                                                : !GetDocumentManager()->Clear(!event.CanVeto());
    if (event.CanVeto() && cancelled) {
        closing_ = false;
        event.Veto();
        return;
    }
    GetDocumentManager()->CloseDocuments(true);
    findInFiles_->Stop();
    if (runner_->IsRunning()) runner_->Stop(kStoppedExitStatus);
    // From here no worker waits for this window any more.
    CancelMainThreadWaits();

    std::string bars;
    for (const auto& entry : ToolbarTable())
        bars += std::string(manager_.SavePaneInfo(manager_.GetPane(entry.name)).utf8_str()) + "\n";
    context_.store.SaveLayout(kCommandBarsRecord, bars);
    context_.store.SaveLayout(kNormalLayoutRecord, panes_->SaveLayout());
    SavePlacement();
    event.Skip();
}

}  // namespace corvane
