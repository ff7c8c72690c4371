#include "shell/ui/corvane_app.h"

#include <wx/docview.h>
#include <wx/log.h>

#include <cstdio>
#include <sstream>

#include "builder/makefile_generator.h"
#include "builder/ui/headless_build_entry.h"
#include "common/text_util.h"
#include "editor/ui/source_template.h"
#include "shell/installed_kit.h"
#include "shell/maker_addresses.h"
#include "shell/recent_lists.h"
#include "shell/ui/app_editor_host.h"
#include "shell/ui/framework_documents.h"
#include "shell/ui/main_frame.h"
#include "shell/ui/recent_files_doc_manager.h"
#include "shell/ui/splash_window.h"
#include "shell/ui/wx_diagnostics.h"
#include "shell/ui/wx_message_sink.h"
#include "shell/ui/wx_settings_store.h"
#include "shell/ui/wx_ui_bridge.h"
#include "startpage/ui/frame_start_page.h"

wxIMPLEMENT_APP_NO_MAIN(corvane::CCorvaneApp);

namespace corvane {

CCorvaneApp::CCorvaneApp() : bridge_(new WxUiBridge) {}
CCorvaneApp::~CCorvaneApp() = default;

SettingsStore& CCorvaneApp::Store() {
    return *store_;
}

bool CCorvaneApp::OnInit() {
    RouteWxDiagnosticsToStderr();
    SetMessageSink(std::make_shared<WxMessageSink>());
    InstallMakefileGenerator();
    SetAppName("Corvane");
    SetVendorName("Orrinex");
    return InitInstance();
}

bool CCorvaneApp::InitInstance() {
    store_ =
        std::make_unique<WxSettingsStore>(WxSettingsStore::UserStorePath("Corvane R2", "Corvane"));
    // Changes reach the file after the event that made them, so a burst of
    // them is written once and a killed program loses only the last moment.
    store_->FlushAfterEachEvent();

    installDir_ = FindInstallDirectory();
    if (installDir_.empty()) {
        ShowMessage("Error #0001\nCannot Initialize.\nPlease Reinstall Corvane", MessageKind::Stop);
        return false;
    }
    LoadSettings(*store_, SystemLocalDate(), installDir_, settings_, editorSettings_);
    SetShownMakerAddresses(ReadMakerAddresses(*store_));

    editorHost_ = std::make_unique<AppEditorHost>(editorSettings_);
    SetEditorHost(editorHost_.get());

    docManager_ = new RecentFilesDocManager;
    docManager_->SetMaxDocsOpen(1000);
    RegisterSourceTemplate(*docManager_);
    docManager_->KeepRecentFilesIn(*store_);

    CSplashWnd::ShowSplashScreen(nullptr, commandLine_.splash);
    mainFrame_ = new CMainFrame(
        docManager_,
        FrameContext{*bridge_, *store_, settings_, editorSettings_, installDir_,
                     [this](const std::string& path) { return OpenDocumentFile(path); },
                     [this](std::string& paths, const std::string& title, long flags, bool open,
                            const std::string& filter) {
                         return ChooseFilesToOpen(paths, title, flags, open, filter);
                     }});
    SetTopWindow(mainFrame_);
    editorHost_->SetFrame(mainFrame_);

    if (!mainFrame_->StartPage().ShowAtStartup(commandLine_.file)) return false;
    mainFrame_->RestorePlacement();
    mainFrame_->Show();
    mainFrame_->Update();
    return true;
}

int CCorvaneApp::OnExit() {
    editorHost_->SetFrame(nullptr);
    delete docManager_;
    docManager_ = nullptr;
    SetEditorHost(nullptr);
    store_.reset();
    return wxApp::OnExit();
}

int CCorvaneApp::FilterEvent(wxEvent& event) {
    return CSplashWnd::FilterUserInput(event);
}

OpenResult CCorvaneApp::OpenDocumentFile(const std::string& path) {
    FrameworkDocuments documents(*docManager_);
    return corvane::OpenDocumentFile(path, documents, mainFrame_->Solutions());
}

bool CCorvaneApp::ChooseFilesToOpen(std::string& paths, const std::string& title, long flags,
                                    bool open, std::string filter) {
    return fileChooser_.Choose(GetTopWindow(), paths, title, flags, open, std::move(filter));
}

int RunHeadlessBuild(const CommandLine& commandLine) {
    InstallMakefileGenerator();
    return RunHeadlessBuildWithUserSettings(commandLine);
}

}  // namespace corvane
