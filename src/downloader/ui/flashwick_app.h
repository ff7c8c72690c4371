#pragma once
// The Flashwick2 application: its settings store, the viewer's document
// template and the main window.
#include <wx/app.h>

#include <memory>
#include <string>

#include "downloader/flashwick_command_line.h"
#include "downloader/flashwick_settings.h"

namespace corvane {

class CFlashwickFrame;
class RecentFilesDocManager;
class WxSettingsStore;

class CFlashwickApp : public wxApp {
  public:
    CFlashwickApp();
    ~CFlashwickApp() override;
    void SetCommandLine(FlashwickCommandLine line) { commandLine_ = std::move(line); }

    bool OnInit() override;
    int OnExit() override;

  private:
    FlashwickCommandLine commandLine_;
    std::unique_ptr<WxSettingsStore> store_;
    FlashwickSettings settings_;
    RecentFilesDocManager* docManager_ = nullptr;
};

}  // namespace corvane
