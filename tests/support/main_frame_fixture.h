#pragma once
// A real main frame over an in-memory settings store, with a temporary
// folder, a recording message sink and the editor host of the application.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/docview.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "common/show_message.h"
#include "editor/editor_host.h"
#include "editor/editor_settings.h"
#include "editor/ui/corvane_doc.h"
#include "editor/ui/open_source_documents.h"
#include "shell/app_settings.h"
#include "shell/settings_store.h"
#include "shell/ui/app_editor_host.h"
#include "shell/ui/wx_ui_bridge.h"
#include "support/gui_wait.h"
#include "support/main_frame_test_support.h"
#include "support/test_environment.h"

namespace corvane::test {

// A real main frame over an in-memory settings store.
class MainFrameFixture : public testing::Test {
  protected:
    void SetUp() override { previousSink_ = SetMessageSink(sink_); }
    void TearDown() override {
        DestroyFrame();
        SetMessageSink(previousSink_);
        // An open solution made its folder current; the folder goes with the test.
        std::filesystem::current_path(startDir_);
    }

    CMainFrame& CreateFrame() {
        frame_ =
            ShowMainFrame(manager_, bridge_, store_, settings_, editor_, keyState_, installDir_);
        editorHost_.SetFrame(frame_);
        SetEditorHost(&editorHost_);
        return *frame_;
    }

    void DestroyFrame() {
        if (!frame_) return;
        for (CCorvaneDoc* doc : OpenSourceDocuments(*manager_)) doc->DiscardChanges();
        frame_->Close(true);
        SetEditorHost(nullptr);
        wxTheApp->SetTopWindow(nullptr);
        wxTheApp->ProcessIdle();
        delete manager_;
        frame_ = nullptr;
        manager_ = nullptr;
    }

    // Opens a file of the temporary folder as a source document in the frame.
    CCorvaneDoc* OpenSource(const std::string& path) {
        auto* doc = dynamic_cast<CCorvaneDoc*>(
            manager_->CreateDocument(wxString::FromUTF8(path), wxDOC_SILENT));
        Settle();
        return doc;
    }

    // Copies the example solution into the temporary folder and opens it.
    std::filesystem::path OpenExampleSolution() {
        std::filesystem::copy(CORVANE_SOURCE_DIR "/examples/kestrel-blinky", dir_.path() / "blinky",
                              std::filesystem::copy_options::recursive);
        const auto solution = dir_.path() / "blinky/kestrel-blinky.esl";
        frame_->Solutions().StartOpenSolution(solution.string());
        EXPECT_TRUE(
            WaitFor([&] { return frame_->Solutions().IsSolutionOpen(); }, "the example to open"));
        return solution;
    }

    // Lets the toolkit handle its events (input, layout, painting, the
    // workers' results) until the condition holds.
    [[nodiscard]] static testing::AssertionResult WaitFor(
        const std::function<bool()>& done, const std::string& what,
        std::chrono::milliseconds deadline = kEventDeadline) {
        return PumpUntil(done, what, deadline);
    }
    // Lets the toolkit handle everything queued so far.
    static void Settle() { HandleAllQueuedEvents(); }

    const std::filesystem::path startDir_ = std::filesystem::current_path();
    TempDir dir_;
    WxUiBridge bridge_;
    MemorySettingsStore store_;
    AppSettings settings_;
    CEditorSettings editor_;
    AppEditorHost editorHost_{editor_};
    std::shared_ptr<RecordingMessageSink> sink_ = std::make_shared<RecordingMessageSink>();
    std::shared_ptr<MessageSink> previousSink_;
    // The lock keys as the frame sees them; the keyboard's when empty.
    std::function<bool(wxKeyCode)> keyState_;
    // The program's folder as the frame sees it (pictures beside the program).
    std::string installDir_ = "/nowhere/";
    wxDocManager* manager_ = nullptr;
    CMainFrame* frame_ = nullptr;
};

}  // namespace corvane::test
