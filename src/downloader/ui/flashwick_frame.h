#pragma once
// Flashwick2's main window: menus, the "Standard" and "Select Mode" tool
// bars, the File Explorer and Output panes around the viewer windows, and
// the loaded download mode.
#include <wx/aui/aui.h>
#include <wx/aui/tabmdi.h>
#include <wx/docview.h>

#include <memory>
#include <string>
#include <vector>

#include "common/ui/lock_key_fields.h"
#include "downloader/flashwick_settings.h"

class wxChoice;
class wxGenericDirCtrl;
class wxTextCtrl;
class wxTreeEvent;

namespace corvane {

class CFlashwick2View;
class DownloadPlugin;
class FrameModeHost;
class HexFieldCtrl;
class SettingsStore;

using FlashwickFrameBase = wxDocParentFrameAny<wxAuiMDIParentFrame>;

struct FlashwickContext {
    SettingsStore& store;
    FlashwickSettings& settings;
    std::string programFolder;  // ends in "/"
    KeyStateQuery keyState;     // the status bar's lock keys; the keyboard's when empty
};

class CFlashwickFrame : public FlashwickFrameBase {
  public:
    CFlashwickFrame(wxDocManager* manager, FlashwickContext context);
    ~CFlashwickFrame() override;

    // The windows tests and the program reach.
    wxChoice& ModeBox() { return *modeBox_; }
    wxChoice& MaskBox() { return *maskBox_; }
    HexFieldCtrl& OffsetBox() { return *offsetBox_; }
    wxTextCtrl& OutputPane() { return *output_; }
    wxGenericDirCtrl& Explorer() { return *explorer_; }
    DownloadPlugin& Plugin() { return *plugin_; }
    const std::vector<std::string>& ModeNames() const { return modeNames_; }
    CFlashwick2View* ActiveViewer() const;

    // Commands, as the menus and bars call them.
    void ChooseMode(int entry);
    void SelectModeDialogOk(int checked);
    void DownloadToTarget();
    void ReadTargetInto(const std::string& path);
    void Reload();
    void ChooseMask(int entry);
    // The outside-change check of the application's activation changes.
    void ApplicationActivated(bool active);
    // Writes what is kept from run to run.
    void SaveState();

  private:
    void CreateMenus();
    wxMenu* CreateFileMenu(bool viewerOpen);
    void CreateBars();
    void CreatePanes();
    void ScanModes();
    void BindCommands();
    void OnClose(wxCloseEvent& event);
    void OnIdle(wxIdleEvent& event);
    void OnUpdateUi(wxUpdateUIEvent& event);
    void OnAppActivate(wxActivateEvent& event);
    void OnExplorerMenu(wxTreeEvent& event);
    void OpenExplorerItem();
    void ShowPane(const char* name);
    void SelectModeDialog();
    void AskReadTarget();
    void SetMaxViewLength();
    void ShowAbout();
    void CloseAllViewers();

    FlashwickContext context_;
    wxAuiManager manager_;
    wxTextCtrl* output_ = nullptr;
    wxGenericDirCtrl* explorer_ = nullptr;
    wxChoice* modeBox_ = nullptr;
    wxChoice* maskBox_ = nullptr;
    HexFieldCtrl* offsetBox_ = nullptr;
    wxFont fixedFont_;
    std::vector<std::string> modeNames_;
    std::unique_ptr<FrameModeHost> hostUi_;
    std::unique_ptr<DownloadPlugin> plugin_;
    bool menuHasViewer_ = false;
};

}  // namespace corvane
