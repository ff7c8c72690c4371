#include <wx/app.h>
#include <wx/choice.h>
#include <wx/dirctrl.h>
#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include "common/show_message.h"
#include "common/ui/wx_text.h"
#include "downloader/download_plugin.h"
#include "downloader/file_mask.h"
#include "downloader/file_properties.h"
#include "downloader/flashwick_command_line.h"
#include "downloader/mode_list.h"
#include "downloader/ui/binary_view.h"
#include "downloader/ui/flashwick_frame.h"
#include "downloader/ui/fw_commands.h"
#include "downloader/ui/hex_field.h"
#include "downloader/ui/mode_dialogs.h"
#include "shell/settings_store.h"
#include "shell/ui/customize_dialog.h"

namespace corvane {

void CFlashwickFrame::BindCommands() {
    auto command = [this](int id, std::function<void()> handler) {
        Bind(
            wxEVT_MENU, [handler](wxCommandEvent&) { handler(); }, id);
        Bind(wxEVT_UPDATE_UI, &CFlashwickFrame::OnUpdateUi, this, id);
    };
    command(fw::SelectSpecificTarget, [this] { SelectModeDialog(); });
    command(fw::DownloadToTarget, [this] { DownloadToTarget(); });
    command(fw::ReadTarget, [this] { AskReadTarget(); });
    command(fw::AboutSelectedMode, [this] { plugin_->About(); });
    command(fw::Reload, [this] { Reload(); });
    command(fw::SetMaxViewLength, [this] { SetMaxViewLength(); });
    command(fw::RefreshDirectory, [this] { ChooseMask(maskBox_->GetSelection()); });
    command(fw::ShowExplorer, [this] { ShowPane("File Explorer"); });
    command(fw::ShowOutput, [this] { ShowPane("Output"); });
    command(fw::CloseAllViewers, [this] { CloseAllViewers(); });
    command(wxID_ABOUT, [this] { ShowAbout(); });
    command(fw::Customize, [this] {
        CustomizeDialog dialog(this, manager_, *GetMenuBar());
        if (dialog.ShowModal() == wxID_OK) dialog.Apply();
    });
    command(fw::CloseViewer, [this] {
        if (wxDocument* doc = GetDocumentManager()->GetCurrentDocument())
            GetDocumentManager()->CloseDocument(doc);
    });
    command(fw::Exit, [this] { Close(); });
    Bind(wxEVT_UPDATE_UI, &CFlashwickFrame::OnUpdateUi, this, fw::ModeBox);
    modeBox_->Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) { ChooseMode(e.GetSelection()); });
    maskBox_->Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) { ChooseMask(e.GetSelection()); });
    explorer_->Bind(wxEVT_DIRCTRL_FILEACTIVATED, [this](wxTreeEvent&) { OpenExplorerItem(); });
    explorer_->GetTreeCtrl()->Bind(wxEVT_TREE_ITEM_MENU, &CFlashwickFrame::OnExplorerMenu, this);
    Bind(wxEVT_CLOSE_WINDOW, &CFlashwickFrame::OnClose, this);
    Bind(wxEVT_IDLE, &CFlashwickFrame::OnIdle, this);
    wxTheApp->Bind(wxEVT_ACTIVATE_APP, &CFlashwickFrame::OnAppActivate, this);
    wxAcceleratorEntry keys[] = {{wxACCEL_CTRL, 'D', fw::DownloadToTarget},
                                 {wxACCEL_CTRL, 'R', fw::ReadTarget},
                                 {wxACCEL_NORMAL, WXK_F5, fw::Reload},
                                 {wxACCEL_CTRL, WXK_F5, fw::RefreshDirectory}};
    SetAcceleratorTable(wxAcceleratorTable(4, keys));
}

void CFlashwickFrame::OnUpdateUi(wxUpdateUIEvent& event) {
    const bool idle = !plugin_->IsBusy();
    switch (event.GetId()) {
        case fw::DownloadToTarget:
            event.Enable(idle && ActiveViewer() && plugin_->CanDownload());
            break;
        case fw::ReadTarget:
            event.Enable(idle && plugin_->CanReadTarget());
            break;
        case fw::AboutSelectedMode:
            event.Enable(idle && plugin_->CanAbout());
            break;
        case fw::Reload:
            event.Enable(ActiveViewer() != nullptr);
            break;
        case fw::ModeBox:
        case fw::SelectSpecificTarget:
            event.Enable(idle);
            break;
        default:
            event.Enable(true);
    }
}

CFlashwick2View* CFlashwickFrame::ActiveViewer() const {
    return wxDynamicCast(GetDocumentManager()->GetCurrentView(), CFlashwick2View);
}

void CFlashwickFrame::OnIdle(wxIdleEvent& event) {
    event.Skip();
    if (wxStatusBar* bar = GetStatusBar()) ShowLockKeys(*bar, 1, context_.keyState);
    const bool viewerOpen = !GetDocumentManager()->GetDocuments().empty();
    if (viewerOpen == menuHasViewer_ || !GetMenuBar()) return;
    menuHasViewer_ = viewerOpen;
    delete GetMenuBar()->Replace(0, CreateFileMenu(viewerOpen), "&File");
}

void CFlashwickFrame::ChooseMode(int entry) {
    plugin_->Unload();
    if (entry <= 0 || static_cast<size_t>(entry) > modeNames_.size()) {
        modeBox_->SetSelection(0);
        return;
    }
    const std::string& name = modeNames_[static_cast<size_t>(entry - 1)];
    const bool loaded = plugin_->Load(ModePath(ModeFolder(context_.programFolder), name), name);
    modeBox_->SetSelection(loaded ? entry : 0);
}

void CFlashwickFrame::SelectModeDialog() {
    corvane::SelectModeDialog dialog(this, modeNames_, modeBox_->GetSelection() - 1);
    if (dialog.ShowModal() == wxID_OK) SelectModeDialogOk(dialog.Checked());
}

void CFlashwickFrame::SelectModeDialogOk(int checked) {
    if (checked + 1 != modeBox_->GetSelection()) ChooseMode(checked + 1);
}

void CFlashwickFrame::DownloadToTarget() {
    CFlashwick2View* view = ActiveViewer();
    if (!view || plugin_->IsBusy()) return;
    const std::string path = Utf8(view->GetDocument()->GetFilename());
    plugin_->Download(path);
}

void CFlashwickFrame::AskReadTarget() {
    if (!plugin_->CanReadTarget() || plugin_->IsBusy()) return;
    wxFileDialog dialog(this, "Read Target ", "", "", "All Files (*.*)|*",
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() == wxID_OK) ReadTargetInto(Utf8(dialog.GetPath()));
}

void CFlashwickFrame::ReadTargetInto(const std::string& path) {
    plugin_->ReadTarget(path);
}

void CFlashwickFrame::Reload() {
    CFlashwick2View* view = ActiveViewer();
    if (!view) return;
    if (auto offset = offsetBox_->Value()) SharedViewerSettings().viewOffset = *offset;
    view->Fill();
}

void CFlashwickFrame::SetMaxViewLength() {
    MaxViewLengthDialog dialog(this, SharedViewerSettings().maxViewLength, fixedFont_);
    if (dialog.ShowModal() != wxID_OK) return;
    if (auto value = dialog.Value()) SharedViewerSettings().maxViewLength = *value;
}

void CFlashwickFrame::OpenExplorerItem() {
    const wxString file = explorer_->GetFilePath();
    if (!file.empty()) GetDocumentManager()->CreateDocument(file, wxDOC_SILENT);
}

void CFlashwickFrame::OnExplorerMenu(wxTreeEvent& event) {
    explorer_->GetTreeCtrl()->SelectItem(event.GetItem());
    wxMenu menu;
    menu.Append(fw::ExplorerOpen, "Open")->Enable(!explorer_->GetFilePath().empty());
    menu.Append(fw::ExplorerProperties, "Properties");
    menu.Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { OpenExplorerItem(); }, fw::ExplorerOpen);
    menu.Bind(
        wxEVT_MENU,
        [this](wxCommandEvent&) { ShowMessage(FilePropertiesText(Utf8(explorer_->GetPath()))); },
        fw::ExplorerProperties);
    explorer_->GetTreeCtrl()->PopupMenu(&menu);
}

void CFlashwickFrame::ChooseMask(int entry) {
    const wxString selected = explorer_->GetPath();
    explorer_->SetFilter(FromUtf8(DirTreeFilter(Utf8(maskBox_->GetString(std::max(entry, 0))))));
    explorer_->ReCreateTree();
    if (!selected.empty()) {
        explorer_->ExpandPath(selected);
        const wxTreeItemId item = explorer_->GetTreeCtrl()->GetSelection();
        if (item.IsOk()) explorer_->GetTreeCtrl()->Collapse(item);
    }
}

void CFlashwickFrame::ShowAbout() {
    wxMessageBox(kFlashwickVersionText, "About Flashwick2", wxOK | wxICON_INFORMATION, this);
}

void CFlashwickFrame::CloseAllViewers() {
    GetDocumentManager()->CloseDocuments(false);
}

void CFlashwickFrame::OnAppActivate(wxActivateEvent& event) {
    event.Skip();
    ApplicationActivated(event.GetActive());
}

void CFlashwickFrame::ApplicationActivated(bool active) {
    // Copied first: a closed window leaves the framework's list.
    std::vector<wxDocument*> documents;
    for (wxDocument* doc : GetDocumentManager()->GetDocumentsVector()) documents.push_back(doc);
    for (wxDocument* doc : documents) {
        auto* viewerDoc = wxDynamicCast(doc, CFlashwick2Doc);
        if (!viewerDoc) continue;
        const std::string path = Utf8(doc->GetFilename());
        if (!active) {
            viewerDoc->RecordedStamp() = StampOfFile(path);
            continue;
        }
        const FileStamp now = StampOfFile(path);
        if (now == viewerDoc->RecordedStamp()) continue;
        viewerDoc->RecordedStamp() = now;
        auto* view = wxDynamicCast(doc->GetFirstView(), CFlashwick2View);
        if (!now.present) {
            ShowMessage(path + " has been deleted or is no longer avilable.");
            doc->DeleteAllViews();
        } else if (view) {
            ShowMessage(path + " has been modified outside.\nIt will be reloaded !");
            view->ReloadKeepingOffset();
        }
    }
}

void CFlashwickFrame::SaveState() {
    context_.settings.lastDll = Utf8(modeBox_->GetStringSelection());
    context_.settings.maxViewLength = SharedViewerSettings().maxViewLength;
    context_.settings.selectedPath = Utf8(explorer_->GetPath());
    const wxTreeItemId item = explorer_->GetTreeCtrl()->GetSelection();
    context_.settings.expanded = item.IsOk() && explorer_->GetTreeCtrl()->IsExpanded(item);
    SaveFlashwickSettings(context_.store, context_.settings);
    // One layout holds the bars and the panes alike.
    context_.store.SaveLayout(kNormalLayout, Utf8(manager_.SavePerspective()));
    context_.store.Flush();
}

void CFlashwickFrame::OnClose(wxCloseEvent& event) {
    if (plugin_->IsBusy() && event.CanVeto()) {
        event.Veto();
        return;
    }
    SaveState();
    event.Skip();
}

}  // namespace corvane
