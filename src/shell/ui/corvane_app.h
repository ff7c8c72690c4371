#pragma once
#include <wx/app.h>

#include <memory>
#include <string>

#include "editor/editor_settings.h"
#include "shell/app_settings.h"
#include "shell/command_line.h"
#include "shell/open_document.h"
#include "shell/ui/file_chooser.h"

class wxFrame;

namespace corvane {

class CMainFrame;
class WxSettingsStore;
class WxUiBridge;
class AppEditorHost;
class RecentFilesDocManager;

class CCorvaneApp : public wxApp {
  public:
    CCorvaneApp();
    ~CCorvaneApp() override;
    void SetCommandLine(CommandLine commandLine) { commandLine_ = std::move(commandLine); }

    bool OnInit() override;
    int OnExit() override;
    int FilterEvent(wxEvent& event) override;

    OpenResult OpenDocumentFile(const std::string& path);
    // The shared file dialog: chosen paths come back joined by "|".
    bool ChooseFilesToOpen(std::string& paths, const std::string& title, long flags, bool open,
                           std::string filter);

    const std::string& InstallDirectory() const { return installDir_; }
    AppSettings& Settings() { return settings_; }
    CEditorSettings& EditorSettings() { return editorSettings_; }
    SettingsStore& Store();
    WxUiBridge& Bridge() { return *bridge_; }
    CMainFrame* MainFrame() const { return mainFrame_; }

  private:
    bool InitInstance();

    CommandLine commandLine_;
    std::string installDir_;
    int programVersion_ = kProgramVersion;
    AppSettings settings_;
    CEditorSettings editorSettings_;
    FileChooser fileChooser_;
    std::unique_ptr<WxSettingsStore> store_;
    // Never deleted: detached workers (update check, banner, solution load)
    // may still send through it while the program ends.
    WxUiBridge* bridge_;
    std::unique_ptr<AppEditorHost> editorHost_;
    RecentFilesDocManager* docManager_ = nullptr;
    CMainFrame* mainFrame_ = nullptr;
};

// corvane --build: builds without a display and returns make's exit status.
int RunHeadlessBuild(const CommandLine& commandLine);

}  // namespace corvane

wxDECLARE_APP(corvane::CCorvaneApp);
