#pragma once
// A real Flashwick2 main window over an in-memory settings store, with a
// program folder of its own whose "SBin" holds the test modes a test asks
// for, and a recording message sink.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/docview.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <string>

#include "common/show_message.h"
#include "downloader/recording_mode_host.h"
#include "downloader/ui/binary_view.h"
#include "downloader/ui/flashwick_frame.h"
#include "shell/settings_store.h"
#include "support/gui_wait.h"
#include "support/test_environment.h"

namespace corvane::test {

class FlashwickFrameFixture : public testing::Test {
  protected:
    void SetUp() override {
        previousSink_ = SetMessageSink(sink_);
        SharedViewerSettings() = ViewerSettings{};
    }
    void TearDown() override {
        DestroyFrame();
        SetMessageSink(previousSink_);
    }

    // Copies the test mode of the variant into SBin under the given name.
    std::string AddMode(const std::string& variant, const std::string& name) {
        const auto path = program_.path() / "SBin" / name;
        std::filesystem::create_directories(path.parent_path());
        std::filesystem::copy_file(TestModePath(variant), path);
        return path.string();
    }

    CFlashwickFrame& CreateFrame() {
        manager_ = new wxDocManager;
        RegisterViewerTemplate(*manager_);
        frame_ = new CFlashwickFrame(
            manager_,
            FlashwickContext{store_, settings_, program_.path().string() + "/", keyState_});
        CFlashwick2View::SetParentFrameFinder([this] { return frame_; });
        wxTheApp->SetTopWindow(frame_);
        frame_->Show();
        HandleAllQueuedEvents();
        return *frame_;
    }
    void DestroyFrame() {
        if (!frame_) return;
        frame_->Close(true);
        wxTheApp->SetTopWindow(nullptr);
        wxTheApp->ProcessIdle();
        delete manager_;
        frame_ = nullptr;
        manager_ = nullptr;
    }

    CFlashwick2View* Open(const std::string& path) {
        wxDocument* doc = manager_->CreateDocument(wxString::FromUTF8(path), wxDOC_SILENT);
        HandleAllQueuedEvents();
        return doc ? wxDynamicCast(doc->GetFirstView(), CFlashwick2View) : nullptr;
    }

    // Whether the frame enables the command now, as its menus and bars ask.
    bool Enabled(int id) {
        wxUpdateUIEvent event(id);
        event.SetEventObject(frame_);
        frame_->ProcessWindowEvent(event);
        return !event.GetSetEnabled() || event.GetEnabled();
    }
    void Command(int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame_);
        frame_->ProcessWindowEvent(event);
        HandleAllQueuedEvents();
    }
    std::string OutputText() const { return frame_->OutputPane().GetValue().utf8_string(); }
    std::vector<std::string> Messages() const { return sink_->Messages(); }

    TempDir program_;
    TempDir files_;
    MemorySettingsStore store_;
    FlashwickSettings settings_;
    KeyStateQuery keyState_;  // empty: the keyboard's
    std::shared_ptr<RecordingMessageSink> sink_ = std::make_shared<RecordingMessageSink>();
    std::shared_ptr<MessageSink> previousSink_;
    wxDocManager* manager_ = nullptr;
    CFlashwickFrame* frame_ = nullptr;
};

}  // namespace corvane::test
