#include "shell/ui/main_frame.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/menu.h>

#include <thread>

#include <wx/checklst.h>
#include <wx/treectrl.h>

#include <filesystem>
#include "builder/ui/output_pane.h"
#include "common/menu_ids.h"
#include "common/show_message.h"
#include "common/ui_bridge.h"
#include "editor/editor_control.h"
#include "editor/editor_host.h"
#include "editor/ui/corvane_doc.h"
#include "editor/ui/open_source_documents.h"
#include "shell/app_settings.h"
#include "shell/process_runner.h"
#include "shell/recent_lists.h"
#include "shell/settings_store.h"
#include "shell/ui/app_editor_host.h"
#include "shell/ui/command_ids.h"
#include "shell/ui/customize_dialog.h"
#include "shell/ui/frame_panes.h"
#include "shell/ui/wx_ui_bridge.h"
#include "support/main_frame_fixture.h"
#include "support/modal_answers.h"
#include "support/test_environment.h"

namespace corvane {
namespace {

using MainFrameGuiTest = test::MainFrameFixture;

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
    // Not handled yet: the frame goes while the message is on its way.
    EXPECT_TRUE(test::WaitUntil([] { return wxTheApp->HasPendingEvents(); },
                                "the worker's message to be queued"));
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

    frame.Solutions().StartOpenSolution((dir.path() / "blinky/kestrel-blinky.esl").string());
    ASSERT_TRUE(
        WaitFor([&] { return frame.Solutions().IsSolutionOpen(); }, "the solution to open"));
    wxTheApp->ProcessIdle();
    EXPECT_TRUE(standard->GetToolEnabled(saveSolution));
    EXPECT_TRUE(frame.Solutions().CloseSolution());
    wxTheApp->ProcessIdle();
    EXPECT_FALSE(standard->GetToolEnabled(saveSolution));
}

TEST_F(MainFrameGuiTest, MissingDownloaderNamesItsFullPath) {
    CMainFrame& frame = CreateFrame();
    wxCommandEvent command(wxEVT_MENU, WxIdOfCommand(cmd::ExecuteFlashwick));
    frame.ProcessWindowEvent(command);
    EXPECT_EQ(sink_->Messages(), std::vector<std::string>{"/nowhere/flashwick2 was not found "});
}

TEST_F(MainFrameGuiTest, CustomizeShowsAndHidesToolbars) {
    CMainFrame& frame = CreateFrame();
    auto& manager = *wxAuiManager::GetManager(&frame);
    CustomizeDialog dialog(&frame, manager, *frame.GetMenuBar());
    // The toolbar list is the dialog's one check list box.
    std::function<wxCheckListBox*(wxWindow*)> find = [&](wxWindow* w) -> wxCheckListBox* {
        if (auto* c = dynamic_cast<wxCheckListBox*>(w)) return c;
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
    CMainFrame& frame = CreateFrame();
    OpenExampleSolution();
    ASSERT_TRUE(frame.Solutions().IsSolutionOpen());
    EXPECT_EQ(frame.Solutions().ActiveProjectDirectory(), (dir_.path() / "blinky/").string());
    auto* tree = dynamic_cast<wxTreeCtrl*>(frame.Panes().Window(pane::SolutionExplorer));
    ASSERT_NE(tree, nullptr);
    EXPECT_GT(tree->GetCount(), 5u);
    EXPECT_TRUE(frame.IsCommandEnabled(32839));  // Build with an active project
    EXPECT_NE(frame.OutputPane(pane::Build)->PlainText().find("Welcome to Corvane"),
              std::string::npos);

    EXPECT_TRUE(frame.Solutions().CloseSolution());
    EXPECT_FALSE(frame.Solutions().IsSolutionOpen());
    EXPECT_EQ(tree->GetCount(), 0u);
    EXPECT_EQ(frame.OutputPane(pane::Build)->PlainText(), "");
    EXPECT_FALSE(frame.IsCommandEnabled(32839));
}

// A left click in the middle of the tab of page: the press and the release
// go to the tab strip as the toolkit delivers mouse input to it. (The
// screen's pointer is not used: other test programs share the display.)
void ClickTab(wxAuiNotebook& book, size_t page) {
    wxAuiTabCtrl* tabs = nullptr;
    int index = -1;
    ASSERT_TRUE(book.FindTab(book.GetPage(page), &tabs, &index));
    // A narrow pane shows some of its tabs only after scrolling the strip.
    tabs->MakeTabVisible(index, tabs);
    tabs->Update();
    // Its visible part: a wide tab may still reach past the strip's end.
    const wxRect rect =
        tabs->GetPage(static_cast<size_t>(index)).rect.Intersect(wxRect(tabs->GetClientSize()));
    ASSERT_FALSE(rect.IsEmpty()) << "the tab is out of sight";
    const wxPoint middle = rect.GetPosition() + rect.GetSize() / 2;
    for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
        wxMouseEvent event(type);
        event.SetPosition(middle);
        event.m_leftDown = type == wxEVT_LEFT_DOWN;
        event.SetEventObject(tabs);
        tabs->GetEventHandler()->ProcessEvent(event);
    }
}

// The notebooks that hold panes as their pages. (dynamic_cast, not
// wxDynamicCast: that one casts down before it checks the class.)
std::vector<wxAuiNotebook*> PaneNotebooks(CMainFrame& frame) {
    std::vector<wxAuiNotebook*> books;
    for (const auto& entry : PaneTable()) {
        auto* book = dynamic_cast<wxAuiNotebook*>(frame.Panes().Window(entry.id)->GetParent());
        if (book && std::find(books.begin(), books.end(), book) == books.end())
            books.push_back(book);
    }
    return books;
}

TEST_F(MainFrameGuiTest, PaneTabsChangeTheirPaneAndNeverTheActiveDocument) {
    CMainFrame& frame = CreateFrame();
    for (const char* name : {"a.c", "b.c"}) {
        test::WriteFileBytes(dir_.path() / name, "int x;\n");
        ASSERT_NE(OpenSource(dir_ / name), nullptr) << name;
    }
    wxAuiMDIChildFrame* active = frame.GetActiveChild();
    ASSERT_NE(active, nullptr);
    auto* documents = wxDynamicCast(frame.GetClientWindow(), wxAuiNotebook);
    const int activeTab = documents->GetSelection();
    ASSERT_EQ(documents->GetPage(static_cast<size_t>(activeTab)), active);
    wxDocument* current = manager_->GetCurrentDocument();
    ASSERT_NE(current, nullptr);

    const auto books = PaneNotebooks(frame);
    ASSERT_EQ(books.size(), 3u);
    for (const auto& entry : PaneTable()) {
        if (!*entry.group) continue;
        frame.ShowPane(entry.id);  // as opening a solution shows its explorer
        Settle();
        EXPECT_TRUE(frame.Panes().IsShown(entry.id)) << entry.caption;
        EXPECT_EQ(frame.GetActiveChild(), active) << entry.caption;
        EXPECT_EQ(documents->GetSelection(), activeTab) << entry.caption;
    }
    for (wxAuiNotebook* book : books) {
        // Each click brings another page to the front, the first one last.
        for (size_t i = 1; i <= book->GetPageCount(); ++i) {
            const size_t page = i % book->GetPageCount();
            ClickTab(*book, page);
            EXPECT_TRUE(WaitFor([&] { return book->GetSelection() == static_cast<int>(page); },
                                "the clicked tab to come to the front"))
                << book->GetPageText(page);
            Settle();
            EXPECT_EQ(frame.GetActiveChild(), active) << book->GetPageText(page);
            EXPECT_EQ(documents->GetSelection(), activeTab) << book->GetPageText(page);
        }
    }
    EXPECT_EQ(manager_->GetCurrentDocument(), current);
}

std::string ChildTitle(CCorvaneDoc* doc) {
    return doc->GetDocumentWindow()->GetLabel().utf8_string();
}

TEST_F(MainFrameGuiTest, NoAtTheSaveQuestionBeforeABuildKeepsTheEdit) {
    CMainFrame& frame = CreateFrame();
    const std::string path = dir_ / "main.c";
    test::WriteFileBytes(path, "int a;\n");
    CCorvaneDoc* doc = OpenSource(path);
    ASSERT_NE(doc, nullptr);
    doc->Control()->SendText(2170 /* SCI_REPLACESEL */, 0, "x");

    test::ModalAnswers answers(wxID_NO);
    EXPECT_TRUE(frame.BuildsHost().SaveAllDocuments());  // the build goes on without saving
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_NE(answers.Asked()[0].find("main.c"), std::string::npos) << answers.Asked()[0];
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(ChildTitle(doc), path + " *");
    EXPECT_EQ(doc->Control()->TextRange(0, doc->Control()->Length()), "xint a;\n");
    EXPECT_EQ(test::ReadFileBytes(path), "int a;\n");

    // Closing the document asks again; Cancel keeps it open with the edit.
    answers.SetAnswer(wxID_CANCEL);
    EXPECT_FALSE(manager_->CloseDocument(doc));
    EXPECT_EQ(answers.Asked().size(), 2u);
    ASSERT_EQ(OpenSourceDocuments(*manager_).size(), 1u);
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(MainFrameGuiTest, ClosingTheSolutionAsksOnceAboutAnEdit) {
    CreateFrame();
    const auto solution = OpenExampleSolution();
    ASSERT_TRUE(frame_->Solutions().IsSolutionOpen());
    const auto main = solution.parent_path() / "main.c";
    const std::string before = test::ReadFileBytes(main);
    CCorvaneDoc* doc = OpenSource(main.string());
    ASSERT_NE(doc, nullptr);
    doc->Control()->SendText(2170 /* SCI_REPLACESEL */, 0, "x");

    test::ModalAnswers answers(wxID_NO);
    EXPECT_TRUE(frame_->Solutions().CloseSolution());
    EXPECT_EQ(answers.Asked().size(), 1u);
    EXPECT_TRUE(OpenSourceDocuments(*manager_).empty());
    EXPECT_EQ(test::ReadFileBytes(main), before);
}

TEST_F(MainFrameGuiTest, SolutionRemembersOnlyADocumentWithAFile) {
    CreateFrame();
    const auto solution = OpenExampleSolution();
    ASSERT_TRUE(frame_->Solutions().IsSolutionOpen());
    const auto folder = solution.parent_path();
    ASSERT_NE(OpenSource((folder / "uart.c").string()), nullptr);
    EXPECT_TRUE(frame_->Solutions().CloseSolution());
    EXPECT_NE(test::ReadFileBytes(solution).find("\nLastOpenedFile=uart.c\nLastOpenedFileLine=1\n"),
              std::string::npos);

    // A document never saved ("unnamed1"), and one whose file was deleted.
    const std::function<void()> activate[] = {
        [&] { ASSERT_NE(manager_->CreateDocument("", wxDOC_NEW), nullptr); },
        [&] {
            ASSERT_NE(OpenSource((folder / "board.h").string()), nullptr);
            std::filesystem::remove(folder / "board.h");
        },
    };
    for (const auto& makeActive : activate) {
        frame_->Solutions().StartOpenSolution(solution.string());
        ASSERT_TRUE(
            WaitFor([&] { return frame_->Solutions().IsSolutionOpen(); }, "the solution to open"));
        makeActive();
        Settle();
        EXPECT_TRUE(frame_->Solutions().CloseSolution());
        const std::string text = test::ReadFileBytes(solution);
        EXPECT_EQ(text.find("LastOpenedFile"), std::string::npos) << text;
        EXPECT_NE(text.find("\nAProject=kestrel-blinky\n"), std::string::npos) << text;
    }
}

TEST_F(MainFrameGuiTest, BlankSolutionReopensEmptyAndStaysInTheRecentList) {
    test::TempDir dir;
    const std::string path = (dir.path() / "blank.esl").string();
    test::WriteFileBytes(path, "//This is the Solution file for Corvane.\n\n\nVersion=1.0\n");
    AddRecentSolution(store_, path);
    CMainFrame& frame = CreateFrame();
    frame.Solutions().StartOpenSolution(path);
    ASSERT_TRUE(
        WaitFor([&] { return frame.Solutions().IsSolutionOpen(); }, "the solution to open"));
    EXPECT_TRUE(sink_->Messages().empty());
    EXPECT_EQ(ReadRecentSolutions(store_), std::vector<std::string>{path});
    EXPECT_FALSE(frame.IsCommandEnabled(32839));  // Build: no active project
    EXPECT_TRUE(frame.Solutions().CloseSolution());
}

}  // namespace
}  // namespace corvane
