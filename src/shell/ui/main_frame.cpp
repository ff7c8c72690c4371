#include "shell/ui/main_frame.h"

#include <wx/aboutdlg.h>
#include <wx/menu.h>

#include "common/show_message.h"
#include "shell/app_settings.h"
#include "shell/ui/corvane_app.h"

namespace corvane {

CMainFrame::CMainFrame(wxDocManager* manager, const wxString& title)
    : MainFrameBase(manager, nullptr, wxID_ANY, title, wxDefaultPosition, wxSize(1200, 800)) {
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

bool CMainFrame::IsSolutionOpen() const {
    return false;
}
std::string CMainFrame::SolutionPath() const {
    return "";
}
std::string CMainFrame::ActiveProjectDirectory() const {
    return "";
}
bool CMainFrame::CloseSolution() {
    return true;
}

void CMainFrame::StartOpenSolution(const std::string& path) {
    ShowMessage("Failed to open \"" + path + " \"");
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
    if (event.CanVeto() && !GetDocumentManager()->Clear(!event.CanVeto())) {
        event.Veto();
        return;
    }
    wxGetApp().SaveMainWindowPlacement(*this);
    event.Skip();
}

}  // namespace corvane
