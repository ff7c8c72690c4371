#include "downloader/ui/flashwick_frame.h"

#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/choice.h>
#include <wx/dirctrl.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include "common/ui/wx_text.h"
#include "downloader/download_plugin.h"
#include "downloader/file_mask.h"
#include "downloader/hex_rows.h"
#include "downloader/mode_list.h"
#include "downloader/ui/binary_view.h"
#include "downloader/ui/frame_mode_host.h"
#include "downloader/ui/fw_commands.h"
#include "downloader/ui/hex_field.h"
#include "editor/ui/font_faces.h"
#include "shell/settings_store.h"

namespace corvane {

namespace {

constexpr const char* kBanner =
    " --------  Flashwick Version 2 , https://www.orrinex.example/flashwick --------\r\n";
constexpr const char* kExplorerPane = "File Explorer";
constexpr const char* kOutputPane = "Output";

wxBitmap BarIcon(const wxArtID& id) {
    return wxArtProvider::GetBitmap(id, wxART_TOOLBAR, wxSize(16, 16));
}

}  // namespace

CFlashwickFrame::CFlashwickFrame(wxDocManager* manager, FlashwickContext context)
    : FlashwickFrameBase(manager, nullptr, wxID_ANY, "Flashwick2", wxDefaultPosition,
                         wxSize(1100, 720)),
      context_(std::move(context)) {
    manager_.SetManagedWindow(this);
    CreateStatusBar(4);
    const int widths[] = {-1, 40, 40, 40};
    SetStatusWidths(4, widths);
    wxFont font = GetFont();
    font.SetFaceName(ResolveFontFace("Fixedsys"));
    fixedFont_ = font;
    CreatePanes();
    CreateMenus();
    CreateBars();
    BindCommands();
    if (auto layout = context_.store.LoadLayout(kNormalLayout)) manager_.LoadPerspective(*layout);
    manager_.Update();
}

CFlashwickFrame::~CFlashwickFrame() {
    wxTheApp->Unbind(wxEVT_ACTIVATE_APP, &CFlashwickFrame::OnAppActivate, this);
    plugin_.reset();
    manager_.UnInit();
}

wxMenu* CFlashwickFrame::CreateFileMenu(bool viewerOpen) {
    auto* file = new wxMenu;
    file->Append(wxID_OPEN, "&Open...\tCtrl+O");
    if (viewerOpen) file->Append(fw::CloseViewer, "&Close");
    file->Append(fw::RefreshDirectory, "Refresh Directory\tCtrl+F5");
    file->Append(fw::SetMaxViewLength, "Set Max View Length");
    if (viewerOpen) file->Append(fw::Reload, "&Reload\tF5");
    auto* recent = new wxMenu;
    file->AppendSubMenu(recent, "Recent File");
    file->AppendSeparator();
    file->Append(fw::Exit, "E&xit");
    auto* history = GetDocumentManager()->GetFileHistory();
    std::vector<wxMenu*> old;
    for (wxObject* menu : history->GetMenus()) old.push_back(static_cast<wxMenu*>(menu));
    for (wxMenu* menu : old) history->RemoveMenu(menu);
    history->UseMenu(recent);
    history->AddFilesToMenu(recent);
    return file;
}

void CFlashwickFrame::CreateMenus() {
    auto* bar = new wxMenuBar;
    bar->Append(CreateFileMenu(false), "&File");
    auto* view = new wxMenu;
    view->Append(fw::ShowExplorer, "File Explorer window");
    view->Append(fw::ShowOutput, "Output window");
    view->Append(fw::CloseAllViewers, "Close All Opened windows");
    view->AppendSeparator();
    view->Append(fw::Customize, "Customize...");
    bar->Append(view, "&View");
    auto* target = new wxMenu;
    target->Append(fw::SelectSpecificTarget, "Select specific Target...");
    target->Append(fw::DownloadToTarget, "Download to Target\tCtrl+D");
    target->Append(fw::ReadTarget, "Read Target \tCtrl+R");
    target->Append(fw::AboutSelectedMode, "About Selected Mode");
    bar->Append(target, "&Target");
    auto* help = new wxMenu;
    help->Append(wxID_ABOUT, "&About Flashwick2");
    bar->Append(help, "&Help");
    SetMenuBar(bar);
}

void CFlashwickFrame::CreateBars() {
    auto* standard = new wxAuiToolBar(this, wxID_ANY);
    standard->AddTool(wxID_OPEN, "Open", BarIcon(wxART_FILE_OPEN), "Open");
    standard->AddTool(wxID_ABOUT, "About", BarIcon(wxART_INFORMATION), "About");
    offsetBox_ =
        new HexFieldCtrl(standard, fw::FileOffsetBox, kOffsetPrefix,
                         SharedViewerSettings().viewOffset, true, FromDIP(wxSize(210, -1)));
    standard->AddControl(offsetBox_, "File Offset");
    standard->AddTool(fw::Reload, "Reload", BarIcon(wxART_REDO), "Reload (F5)");
    maskBox_ = new wxChoice(standard, fw::FileMaskBox, wxDefaultPosition, FromDIP(wxSize(120, -1)));
    maskBox_->Append("*.*");
    maskBox_->Append("*.bin");
    maskBox_->SetSelection(0);
    standard->AddControl(maskBox_, "File Mask");
    standard->AddTool(fw::ShowExplorer, "File Explorer window", BarIcon(wxART_FOLDER),
                      "File Explorer window");
    standard->AddTool(fw::ShowOutput, "Output window", BarIcon(wxART_REPORT_VIEW), "Output window");
    standard->Realize();
    manager_.AddPane(standard, wxAuiPaneInfo()
                                   .Name("Standard")
                                   .Caption("Standard")
                                   .ToolbarPane()
                                   .Top()
                                   .Row(0)
                                   .Position(0));

    auto* select = new wxAuiToolBar(this, wxID_ANY);
    modeBox_ = new wxChoice(select, fw::ModeBox, wxDefaultPosition, FromDIP(wxSize(200, -1)));
    select->AddControl(modeBox_, "Mode");
    select->AddTool(fw::DownloadToTarget, "Download to Target", BarIcon(wxART_GO_FORWARD),
                    "Download to Target (Ctrl+D)");
    select->AddTool(fw::ReadTarget, "Read Target ", BarIcon(wxART_GO_BACK), "Read Target (Ctrl+R)");
    select->Realize();
    manager_.AddPane(select, wxAuiPaneInfo()
                                 .Name("Select Mode")
                                 .Caption("Select Mode")
                                 .ToolbarPane()
                                 .Top()
                                 .Row(0)
                                 .Position(1));
    ScanModes();
}

void CFlashwickFrame::CreatePanes() {
    manager_.AddPane(GetClientWindow(), wxAuiPaneInfo().Name("documents").CenterPane());
    output_ =
        new wxTextCtrl(this, fw::kOutputPaneId, "", wxDefaultPosition, FromDIP(wxSize(-1, 150)),
                       wxTE_MULTILINE | wxTE_READONLY | wxHSCROLL | wxTE_DONTWRAP);
    output_->SetFont(fixedFont_);
    hostUi_ = std::make_unique<FrameModeHost>(*this, *output_);
    hostUi_->Append(kBanner);
    plugin_ = std::make_unique<DownloadPlugin>(*hostUi_, context_.store);

    explorer_ =
        new wxGenericDirCtrl(this, fw::kExplorerPaneId, "", wxDefaultPosition,
                             FromDIP(wxSize(260, -1)), wxDIRCTRL_EDIT_LABELS, DirTreeFilter("*.*"));
    explorer_->GetTreeCtrl()->SetWindowStyle(explorer_->GetTreeCtrl()->GetWindowStyle() |
                                             wxTR_LINES_AT_ROOT | wxTR_HAS_BUTTONS);
    explorer_->ExpandPath(FromUtf8(context_.settings.selectedPath));
    if (!context_.settings.expanded) {
        const wxTreeItemId item = explorer_->GetTreeCtrl()->GetSelection();
        if (item.IsOk()) explorer_->GetTreeCtrl()->Collapse(item);
    }
    manager_.AddPane(explorer_, wxAuiPaneInfo()
                                    .Name(kExplorerPane)
                                    .Caption(kExplorerPane)
                                    .Left()
                                    .BestSize(FromDIP(wxSize(260, 400)))
                                    .CloseButton(true));
    manager_.AddPane(output_, wxAuiPaneInfo()
                                  .Name(kOutputPane)
                                  .Caption(kOutputPane)
                                  .Bottom()
                                  .BestSize(FromDIP(wxSize(600, 150)))
                                  .CloseButton(true));
}

void CFlashwickFrame::ScanModes() {
    const std::string folder = ModeFolder(context_.programFolder);
    modeNames_ = ScanModeNames(folder);
    modeBox_->Append(kNotSelected);
    for (const std::string& name : modeNames_) modeBox_->Append(FromUtf8(name));
    size_t entry = StoredModeEntry(modeNames_, context_.settings.lastDll);
    if (entry != 0 &&
        !plugin_->Load(ModePath(folder, modeNames_[entry - 1]), modeNames_[entry - 1]))
        entry = 0;
    modeBox_->SetSelection(static_cast<int>(entry));
}

void CFlashwickFrame::ShowPane(const char* name) {
    manager_.GetPane(name).Show();
    manager_.Update();
}

}  // namespace corvane
