#include "shell/ui/main_frame.h"

#include <wx/aboutdlg.h>
#include <wx/menu.h>

#include "common/maker_info.h"
#include "common/show_message.h"
#include "project/project.h"
#include "shell/app_settings.h"
#include "shell/recent_lists.h"
#include "shell/toolchain_env.h"
#include "shell/ui/corvane_app.h"

namespace corvane {

namespace {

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

}  // namespace

CMainFrame::CMainFrame(wxDocManager* manager, const wxString& title, UiBridge& bridge,
                       SettingsStore& store)
    : MainFrameBase(manager, nullptr, wxID_ANY, title, wxDefaultPosition, wxSize(1200, 800)),
      recentSolutions_(std::make_unique<StoredRecentSolutions>(store)),
      workspace_(std::make_unique<SolutionWorkspace>(bridge, *recentSolutions_)) {
    FindToolchainRoot(store.GetText(kToolchainRootSection, kToolchainRootKey, ""),
                      kSupportContactAddress, toolchainRoot_);
    bridge.Register(kMsgSolutionOpen,
                    [this](intptr_t loaded, intptr_t) { return OnSolutionOpen(loaded != 0); });
    BuildMenus(manager);
    CreateStatusBar();
    DragAcceptFiles(true);
    Bind(wxEVT_DROP_FILES, &CMainFrame::OnDropFiles, this);
    Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
}

void CMainFrame::BuildMenus(wxDocManager* manager) {
    auto* file = new wxMenu;
    file->Append(wxID_NEW, "&File\tCtrl+N");
    file->Append(wxID_OPEN, "&File...\tCtrl+O");
    file->Append(wxID_CLOSE, "&Close");
    file->Append(wxID_SAVE, "&Save\tCtrl+S");
    file->Append(wxID_SAVEAS, "Save &As...");
    file->AppendSeparator();
    auto* recent = new wxMenu;
    file->AppendSubMenu(recent, "Recent &Files");
    file->AppendSeparator();
    file->Append(wxID_EXIT, "E&xit");
    manager->FileHistoryUseMenu(recent);
    manager->FileHistoryAddFilesToMenu(recent);

    auto* edit = new wxMenu;
    edit->Append(wxID_UNDO, "&Undo\tCtrl+Z");
    edit->Append(wxID_REDO, "&Redo\tCtrl+Y");

    auto* help = new wxMenu;
    help->Append(wxID_ABOUT, "&About Corvane...");
    Bind(wxEVT_MENU, &CMainFrame::OnAbout, this, wxID_ABOUT);

    auto* bar = new wxMenuBar;
    bar->Append(file, "&File");
    bar->Append(edit, "&Edit");
    bar->Append(help, "&Help");
    SetMenuBar(bar);
}

CMainFrame::~CMainFrame() = default;

bool CMainFrame::IsSolutionOpen() const {
    return workspace_->IsOpen();
}

std::string CMainFrame::SolutionPath() const {
    return workspace_->IsOpen() ? workspace_->OpenSolution()->filePath : "";
}

std::string CMainFrame::ActiveProjectDirectory() const {
    Project* project = workspace_->ActiveProject();
    return project ? project->directory : "";
}

bool CMainFrame::CloseSolution() {
    if (!workspace_->IsOpen()) return true;
    if (!GetDocumentManager()->CloseDocuments(false)) return false;
    workspace_->Close(std::nullopt);
    return true;
}

void CMainFrame::StartOpenSolution(const std::string& path) {
    workspace_->BeginOpen(path);
}

intptr_t CMainFrame::OnSolutionOpen(bool loaded) {
    auto opened = workspace_->FinishOpen(loaded);
    if (opened && !opened->lastOpenedFile.empty()) {
        std::string file = opened->lastOpenedFile;
        if (file.front() != '/') file = ActiveProjectDirectory() + file;
        wxGetApp().OpenDocumentFile(file);
    }
    wxString title = "[Corvane]";
    if (workspace_->IsOpen())
        title += " " + wxString::FromUTF8(workspace_->OpenSolution()->name.c_str());
    SetTitle(title);
    return 1;
}

void CMainFrame::OnAbout(wxCommandEvent&) {
    wxAboutDialogInfo info;
    info.SetName("Corvane");
    info.SetVersion("2.40");
    info.SetDescription("Embedded development for the Tessel cores");
    wxAboutBox(info, this);
}

void CMainFrame::OnDropFiles(wxDropFilesEvent& event) {
    for (int i = 0; i < event.GetNumberOfFiles(); ++i)
        wxGetApp().OpenDocumentFile(std::string(event.GetFiles()[i].utf8_str()));
}

void CMainFrame::OnClose(wxCloseEvent& event) {
    const bool cancelled =
        workspace_->IsOpen() ? !CloseSolution() : !GetDocumentManager()->Clear(!event.CanVeto());
    if (event.CanVeto() && cancelled) {
        event.Veto();
        return;
    }
    GetDocumentManager()->CloseDocuments(true);
    wxGetApp().SaveMainWindowPlacement(*this);
    event.Skip();
}

}  // namespace corvane
