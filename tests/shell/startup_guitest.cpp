#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/docview.h>

#include "common/ui_bridge.h"
#include "shell/app_settings.h"
#include "shell/settings_store.h"
#include "shell/ui/framework_documents.h"
#include "shell/ui/main_frame.h"
#include "shell/ui/splash_window.h"
#include "support/main_frame_test_support.h"
#include "support/test_environment.h"

namespace corvane {
namespace {

class StartupGuiTest : public testing::Test {
  protected:
    void SetUp() override {
        frame_ = test::ShowMainFrame(manager_, bridge_, store_, settings_, editor_);
    }
    void TearDown() override {
        manager_->CloseDocuments(true);
        frame_->Destroy();
        wxTheApp->SetTopWindow(nullptr);
        wxTheApp->ProcessIdle();  // frames pending deletion still talk to the manager
        delete manager_;
    }
    DirectUiBridge bridge_;
    MemorySettingsStore store_;
    AppSettings settings_;
    CEditorSettings editor_;
    wxDocManager* manager_ = nullptr;
    CMainFrame* frame_ = nullptr;
    test::TempDir dir_;
};

TEST_F(StartupGuiTest, OpeningAnOpenFileActivatesItInsteadOfASecondDocument) {
    test::WriteFileBytes(dir_.path() / "main.c", "int main(void) { return 0; }\n");
    test::WriteFileBytes(dir_.path() / "Makefile", "all:\n");
    FrameworkDocuments documents(*manager_);
    ASSERT_TRUE(documents.OpenSource(dir_ / "main.c", "main.c"));
    ASSERT_TRUE(documents.OpenSource(dir_ / "Makefile", dir_ / "Makefile"));
    EXPECT_EQ(manager_->GetDocumentsVector().size(), 2u);
    ASSERT_TRUE(documents.OpenSource(dir_ / "main.c", "main.c"));
    EXPECT_EQ(manager_->GetDocumentsVector().size(), 2u);
    EXPECT_EQ(manager_->GetCurrentDocument()->GetTitle(), "main.c");
}

TEST_F(StartupGuiTest, UnreadableFileGivesNoDocument) {
    FrameworkDocuments documents(*manager_);
    EXPECT_FALSE(documents.OpenSource(dir_ / "missing.c", "missing.c"));
    EXPECT_TRUE(manager_->GetDocumentsVector().empty());
}

TEST_F(StartupGuiTest, KeyPressWhileSplashIsShownClosesItAndIsConsumed) {
    CSplashWnd::ShowSplashScreen(frame_, true);
    ASSERT_TRUE(CSplashWnd::Exists());
    wxKeyEvent key(wxEVT_KEY_DOWN);
    EXPECT_EQ(CSplashWnd::FilterUserInput(key), wxApp::Event_Processed);
    EXPECT_FALSE(CSplashWnd::Exists());
    wxKeyEvent next(wxEVT_KEY_DOWN);
    EXPECT_EQ(CSplashWnd::FilterUserInput(next), wxApp::Event_Skip);
}

TEST_F(StartupGuiTest, SplashIsNotShownWhenDisabledAndIgnoresOtherEvents) {
    CSplashWnd::ShowSplashScreen(frame_, false);
    EXPECT_FALSE(CSplashWnd::Exists());
    CSplashWnd::ShowSplashScreen(frame_, true);
    wxMouseEvent move(wxEVT_MOTION);
    EXPECT_EQ(CSplashWnd::FilterUserInput(move), wxApp::Event_Skip);
    EXPECT_TRUE(CSplashWnd::Exists());
    wxMouseEvent click(wxEVT_RIGHT_DOWN);
    EXPECT_EQ(CSplashWnd::FilterUserInput(click), wxApp::Event_Processed);
    EXPECT_FALSE(CSplashWnd::Exists());
}

}  // namespace
}  // namespace corvane
