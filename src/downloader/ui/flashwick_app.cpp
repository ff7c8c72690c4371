#include "downloader/ui/flashwick_app.h"

#include <cstdlib>
#include <filesystem>

#include "common/maker_info.h"
#include "common/show_message.h"
#include "common/ui/wx_text.h"
#include "downloader/ui/binary_view.h"
#include "downloader/ui/flashwick_frame.h"
#include "shell/installed_kit.h"
#include "shell/ui/recent_files_doc_manager.h"
#include "shell/ui/wx_diagnostics.h"
#include "shell/ui/wx_message_sink.h"
#include "shell/ui/wx_settings_store.h"

namespace corvane {

CFlashwickApp::CFlashwickApp() = default;
CFlashwickApp::~CFlashwickApp() = default;

bool CFlashwickApp::OnInit() {
    RouteWxDiagnosticsToStderr();
    SetMessageSink(std::make_shared<WxMessageSink>("Flashwick2"));
    SetAppName("Flashwick2");
    SetVendorName("Orrinex");
    store_ = std::make_unique<WxSettingsStore>(
        WxSettingsStore::UserStorePath(kFlashwickStoreName, kFlashwickProfile));
    store_->FlushAfterEachEvent();
    docManager_ = new RecentFilesDocManager;
    docManager_->SetMaxDocsOpen(1000);
    docManager_->KeepRecentFilesIn(*store_);

    const std::string folder = FindInstallDirectory();
    if (folder.empty()) {
        ShowMessage(std::string("Internal Error #0001: ") + kSupportContactAddress,
                    MessageKind::Stop);
        return false;
    }
    const char* home = std::getenv("HOME");
    settings_ = LoadFlashwickSettings(*store_, home && *home ? home : "/");
    SharedViewerSettings().maxViewLength = settings_.maxViewLength;
    RegisterViewerTemplate(*docManager_);
    auto* frame = new CFlashwickFrame(docManager_, FlashwickContext{*store_, settings_, folder});
    SetTopWindow(frame);
    // Shown first, so that a file that cannot be opened is reported over it.
    frame->Show();
    if (!commandLine_.file.empty()) {
        // By its full path: the recent-file list must name it from anywhere.
        std::error_code ec;
        const auto path = std::filesystem::absolute(commandLine_.file, ec);
        docManager_->CreateDocument(FromUtf8(ec ? commandLine_.file : path.string()), wxDOC_SILENT);
    }
    return true;
}

int CFlashwickApp::OnExit() {
    delete docManager_;
    docManager_ = nullptr;
    store_.reset();
    return wxApp::OnExit();
}

}  // namespace corvane
