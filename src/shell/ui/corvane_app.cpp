#include "shell/ui/corvane_app.h"

#include <wx/docview.h>
#include <wx/filedlg.h>
#include <wx/log.h>

#include <cstdio>
#include <filesystem>
#include <sstream>

#include "build/makefile_generator.h"
#include "build/ui/headless_build_entry.h"
#include "common/text_util.h"
#include "editor/ui/source_template.h"
#include "shell/document_routing.h"
#include "shell/ui/app_editor_host.h"
#include "shell/ui/framework_documents.h"
#include "shell/ui/main_frame.h"
#include "shell/ui/recent_files_doc_manager.h"
#include "shell/ui/splash_window.h"
#include "shell/ui/wx_diagnostics.h"
#include "shell/ui/wx_message_sink.h"
#include "shell/ui/wx_settings_store.h"
#include "shell/ui/wx_ui_bridge.h"

wxIMPLEMENT_APP_NO_MAIN(corvane::CCorvaneApp);

namespace corvane {

std::string FindInstallDirectory() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || !exe.has_parent_path()) return "";
    std::string dir = exe.parent_path().string();
    return dir.empty() || dir.back() == '/' ? dir : dir + "/";
}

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
    Bind(wxEVT_MENU, &CCorvaneApp::OnFileNew, this, wxID_NEW);
    Bind(wxEVT_MENU, &CCorvaneApp::OnFileOpen, this, wxID_OPEN);

    if (!commandLine_.file.empty() && OpenDocumentFile(commandLine_.file) == OpenResult::None) {
        return false;
    }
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
    return corvane::OpenDocumentFile(path, documents, *mainFrame_);
}

bool CCorvaneApp::ChooseFilesToOpen(std::string& paths, const std::string& title, long flags,
                                    bool open, std::string filter) {
    if (filter.empty()) filter = kDefaultOpenFilter;
    while (!filter.empty() && filter.back() == '|') filter.pop_back();  // wx wants no closing bar
    long style = flags | (open ? wxFD_OPEN : wxFD_SAVE);
    wxFileDialog dialog(GetTopWindow(), wxString::FromUTF8(title.c_str()),
                        wxString::FromUTF8(lastOpenDirectory_.c_str()), "",
                        wxString::FromUTF8(filter.c_str()), style);
    if (dialog.ShowModal() != wxID_OK) return false;
    wxArrayString chosen;
    if (style & wxFD_MULTIPLE)
        dialog.GetPaths(chosen);
    else
        chosen.Add(dialog.GetPath());
    if (chosen.empty()) return false;
    paths.clear();
    for (size_t i = 0; i < chosen.size(); ++i) {
        if (i > 0) paths += "|";
        paths += chosen[i].utf8_str();
    }
    lastOpenDirectory_ = std::filesystem::path(std::string(chosen[0].utf8_str())).parent_path();
    return true;
}

void CCorvaneApp::OnFileNew(wxCommandEvent&) {
    docManager_->CreateNewDocument();
}

void CCorvaneApp::OnFileOpen(wxCommandEvent&) {
    std::string joined;
    if (!ChooseFilesToOpen(joined, "Open Document In Corvane",
                           wxFD_MULTIPLE | wxFD_OVERWRITE_PROMPT, true, ""))
        return;
    for (const auto& path : SplitChosenFiles(joined)) OpenDocumentFile(path);
}

int RunHeadlessBuild(const CommandLine& commandLine) {
    InstallMakefileGenerator();
    return RunHeadlessBuildWithUserSettings(commandLine);
}

}  // namespace corvane
