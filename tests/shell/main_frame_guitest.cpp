#include "shell/ui/main_frame.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/menu.h>

#include <chrono>
#include <thread>

#include <wx/checklst.h>
#include <wx/treectrl.h>
#include <filesystem>
#include "build/ui/output_pane.h"
#include "common/menu_ids.h"
#include "common/show_message.h"
#include "common/ui_bridge.h"
#include "shell/app_settings.h"
#include "shell/process_runner.h"
#include "shell/recent_lists.h"
#include "shell/settings_store.h"
#include "shell/ui/command_ids.h"
#include "shell/ui/customize_dialog.h"
#include "shell/ui/frame_panes.h"
#include "shell/ui/wx_ui_bridge.h"
#include "support/main_frame_test_support.h"
#include "support/test_environment.h"

namespace corvane {
namespace {

// A real main frame over an in-memory settings store.
class MainFrameGuiTest : public testing::Test {
  protected:
    void SetUp() override { previousSink_ = SetMessageSink(sink_); }
    void TearDown() override {
        DestroyFrame();
        SetMessageSink(previousSink_);
    }

    CMainFrame& CreateFrame() {
        frame_ = test::ShowMainFrame(manager_, bridge_, store_, settings_, editor_);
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

    WxUiBridge bridge_;
    MemorySettingsStore store_;
    AppSettings settings_;
    CEditorSettings editor_;
    std::shared_ptr<RecordingMessageSink> sink_ = std::make_shared<RecordingMessageSink>();
    std::shared_ptr<MessageSink> previousSink_;
    wxDocManager* manager_ = nullptr;
    CMainFrame* frame_ = nullptr;
};

TEST_F(MainFrameGuiTest, HasTheFullMenuBarAndEveryPane) {
    CMainFrame& frame = CreateFrame();
    wxMenuBar* bar = frame.GetMenuBar();
    ASSERT_NE(bar, nullptr);
    for (const char* title : {"File", "Edit", "View", "Project", "Build", "Debug", "Tools", "Help"})
        EXPECT_NE(bar->FindMenu(title), wxNOT_FOUND) << title;
    EXPECT_NE(bar->FindItem(MenuIdForCommand(32839)), nullptr);
    EXPECT_EQ(bar->FindItem(MenuIdForCommand(32839))->GetItemLabel(), "Build &Project\tF7");
    for (const auto& entry : PaneTable())
        EXPECT_NE(frame.Panes().Window(entry.id), nullptr) << entry.id;
    EXPECT_EQ(frame.GetStatusBar()->GetFieldsCount(), 5);
}

TEST_F(MainFrameGuiTest, EnablingFollowsBuildAndDebugState) {
    CMainFrame& frame = CreateFrame();
    EXPECT_FALSE(frame.IsCommandEnabled(32829));  // Save Solution without a solution
    EXPECT_TRUE(frame.IsCommandEnabled(32849));   // Build window
    EXPECT_FALSE(frame.IsCommandEnabled(32839));  // Build without a project
    frame.Debugger().active = true;
    EXPECT_FALSE(frame.IsCommandEnabled(32820));  // Start Debugger during a session
    frame.Debugger().active = false;
    EXPECT_FALSE(frame.IsCommandEnabled(12345));
}

TEST_F(MainFrameGuiTest, DebugPanesStartClosedAndShowPaneOpensThem) {
    CMainFrame& frame = CreateFrame();
    for (int id : DebugPaneIds()) EXPECT_FALSE(frame.Panes().IsShown(id)) << id;
    EXPECT_TRUE(frame.Panes().IsShown(pane::Build));
    EXPECT_TRUE(frame.Panes().IsShown(pane::SolutionExplorer));
    frame.ShowPane(pane::Registers);
    frame.ShowPane(pane::Pipeline);
    EXPECT_TRUE(frame.Panes().IsShown(pane::Registers));
    EXPECT_TRUE(frame.Panes().IsShown(pane::Pipeline));
    frame.CloseDebugPanes();
    EXPECT_FALSE(frame.Panes().IsShown(pane::Registers));
    EXPECT_FALSE(frame.Panes().IsShown(pane::Pipeline));
}

TEST_F(MainFrameGuiTest, LayoutAndThemeSurviveARestart) {
    CMainFrame& first = CreateFrame();
    first.Panes().Close(pane::Find2);
    first.ShowPane(pane::Locals);
    first.SetTheme(3);
    DestroyFrame();
    EXPECT_EQ(store_.GetInt("Settings", "Theme", -1), 3);
    ASSERT_TRUE(store_.LoadLayout("NormalLayout").has_value());
    ASSERT_TRUE(store_.LoadLayout("CommandBars").has_value());

    settings_.theme = 3;
    CMainFrame& second = CreateFrame();
    EXPECT_FALSE(second.Panes().IsShown(pane::Find2));
    EXPECT_TRUE(second.Panes().IsShown(pane::Find1));
    EXPECT_FALSE(second.Panes().IsShown(pane::Locals));  // debugger panes close after loading
    EXPECT_EQ(second.Theme(), 3);
}

TEST_F(MainFrameGuiTest, UnchangedThemeIsNotWrittenAndBrokenLayoutGivesTheDefault) {
    store_.SaveLayout("NormalLayout", "garbage line\n");
    CMainFrame& frame = CreateFrame();
    EXPECT_TRUE(frame.Panes().IsShown(pane::Build));
    EXPECT_TRUE(frame.Panes().IsShown(pane::ClassView));
    DestroyFrame();
    EXPECT_FALSE(store_.Read("Settings", "Theme").has_value());
}

TEST_F(MainFrameGuiTest, ClosingDuringABuildStopsTheChildWithoutAQuestion) {
    CMainFrame& frame = CreateFrame();
    CProcessRunner& runner = frame.Runner();
    ASSERT_TRUE(runner.Start("/bin/sh -c \"sleep 30\""));
    ASSERT_TRUE(runner.IsRunning());
    frame.Close(true);  // the frame is destroyed only at the next idle time
    EXPECT_FALSE(runner.IsRunning());
    EXPECT_EQ(runner.ExitStatus(), kStoppedExitStatus);
    EXPECT_TRUE(sink_->Messages().empty());
}

TEST_F(MainFrameGuiTest, WorkerResultArrivingAfterTheFrameIsGoneReachesNoHandler) {
    CreateFrame();
    // A worker's result is on its way when the frame closes (the update
    // check of a slow server, a solution still loading).
    intptr_t answer = -1;
    std::thread worker([&] { answer = bridge_.SendAndWait(kMsgVersionUp, 1, 0); });
    while (!wxTheApp->HasPendingEvents()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    DestroyFrame();
    wxTheApp->ProcessPendingEvents();
    worker.join();
    EXPECT_EQ(answer, 0);
    EXPECT_TRUE(sink_->Messages().empty());
}

TEST_F(MainFrameGuiTest, ToolbarButtonsFollowTheStateAtEachIdleTime) {
    test::TempDir dir;
    std::filesystem::copy(CORVANE_SOURCE_DIR "/examples/kestrel-blinky", dir.path() / "blinky",
                          std::filesystem::copy_options::recursive);
    CMainFrame& frame = CreateFrame();
    auto* standard =
        dynamic_cast<wxAuiToolBar*>(wxAuiManager::GetManager(&frame)->GetPane("Standard").window);
    ASSERT_NE(standard, nullptr);
    const int saveSolution = WxIdOfCommand(32829);
    wxTheApp->ProcessIdle();
    EXPECT_FALSE(standard->GetToolEnabled(saveSolution));

    frame.StartOpenSolution((dir.path() / "blinky/kestrel-blinky.esl").string());
    for (int i = 0; i < 1000 && !frame.IsSolutionOpen(); ++i) {
        wxTheApp->ProcessPendingEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(frame.IsSolutionOpen());
    wxTheApp->ProcessIdle();
    EXPECT_TRUE(standard->GetToolEnabled(saveSolution));
    EXPECT_TRUE(frame.CloseSolution());
    wxTheApp->ProcessIdle();
    EXPECT_FALSE(standard->GetToolEnabled(saveSolution));
}

TEST_F(MainFrameGuiTest, MissingDownloaderNamesItsFullPath) {
    CMainFrame& frame = CreateFrame();
    EXPECT_FALSE(frame.LaunchFlashwick());
    EXPECT_EQ(sink_->Messages(), std::vector<std::string>{"/nowhere/flashwick2 was not found "});
}

TEST_F(MainFrameGuiTest, CustomizeShowsAndHidesToolbars) {
    CMainFrame& frame = CreateFrame();
    auto& manager = *wxAuiManager::GetManager(&frame);
    CustomizeDialog dialog(&frame, manager, *frame.GetMenuBar());
    // The toolbar list is the dialog's one check list box.
    std::function<wxCheckListBox*(wxWindow*)> find = [&](wxWindow* w) -> wxCheckListBox* {
        if (auto* c = wxDynamicCast(w, wxCheckListBox)) return c;
        for (auto* child : w->GetChildren())
            if (auto* c = find(child)) return c;
        return nullptr;
    };
    wxCheckListBox* toolbars = find(&dialog);
    ASSERT_NE(toolbars, nullptr);
    ASSERT_EQ(toolbars->GetCount(), 6u);
    EXPECT_TRUE(toolbars->IsChecked(5));
    toolbars->Check(5, false);  // "Debug"
    dialog.Apply();
    EXPECT_FALSE(manager.GetPane("Debug").IsShown());
    EXPECT_TRUE(manager.GetPane("Build").IsShown());
}

TEST_F(MainFrameGuiTest, SolutionOpensThroughTheWorkerAndClosingClearsThePanes) {
    test::TempDir dir;
    std::filesystem::copy(CORVANE_SOURCE_DIR "/examples/kestrel-blinky", dir.path() / "blinky",
                          std::filesystem::copy_options::recursive);
    CMainFrame& frame = CreateFrame();
    frame.StartOpenSolution((dir.path() / "blinky/kestrel-blinky.esl").string());
    for (int i = 0; i < 1000 && !frame.IsSolutionOpen(); ++i) {
        wxTheApp->ProcessPendingEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(frame.IsSolutionOpen());
    EXPECT_EQ(frame.ActiveProjectDirectory(), (dir.path() / "blinky/").string());
    auto* tree = dynamic_cast<wxTreeCtrl*>(frame.Panes().Window(pane::SolutionExplorer));
    ASSERT_NE(tree, nullptr);
    EXPECT_GT(tree->GetCount(), 5u);
    EXPECT_TRUE(frame.IsCommandEnabled(32839));  // Build with an active project
    EXPECT_NE(frame.OutputPane(pane::Build)->PlainText().find("Welcome to Corvane"),
              std::string::npos);

    EXPECT_TRUE(frame.CloseSolution());
    EXPECT_FALSE(frame.IsSolutionOpen());
    EXPECT_EQ(tree->GetCount(), 0u);
    EXPECT_EQ(frame.OutputPane(pane::Build)->PlainText(), "");
    EXPECT_FALSE(frame.IsCommandEnabled(32839));
}

TEST_F(MainFrameGuiTest, BlankSolutionReopensEmptyAndStaysInTheRecentList) {
    test::TempDir dir;
    const std::string path = (dir.path() / "blank.esl").string();
    test::WriteFileBytes(path, "//This is the Solution file for Corvane.\n\n\nVersion=1.0\n");
    AddRecentSolution(store_, path);
    CMainFrame& frame = CreateFrame();
    frame.StartOpenSolution(path);
    for (int i = 0; i < 1000 && !frame.IsSolutionOpen(); ++i) {
        wxTheApp->ProcessPendingEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(frame.IsSolutionOpen());
    EXPECT_TRUE(sink_->Messages().empty());
    EXPECT_EQ(ReadRecentSolutions(store_), std::vector<std::string>{path});
    EXPECT_FALSE(frame.IsCommandEnabled(32839));  // Build: no active project
    EXPECT_TRUE(frame.CloseSolution());
}

}  // namespace
}  // namespace corvane
