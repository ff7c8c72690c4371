#include "debugger/ui/breakpoint_info_pane.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "debugger/modal_user.h"
#include "debugger/ui/add_breakpoint_dialog.h"
#include "shell/ui/command_ids.h"
#include "support/gui_events.h"
#include "support/gui_wait.h"
#include "support/test_environment.h"

namespace corvane {
namespace {

std::vector<std::string> RecordedAnswer(const std::string& name) {
    std::istringstream in(
        test::ReadFileBytes(std::string(CORVANE_SOURCE_DIR) + "/tests/debugger/recorded/" + name));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class BreakpointInfoPaneTest : public testing::Test {
  protected:
    void SetUp() override {
        frame_ = new wxFrame(nullptr, wxID_ANY, "main", wxDefaultPosition, wxSize(700, 400));
        pane_ = new CBreakpointInfoPane(
            frame_, {[&](const std::string& file, int line) { opened_.emplace_back(file, line); },
                     [&](const std::string& text) { sent_.push_back(text); },
                     [&](const std::string& file, const std::string& line) {
                         removed_.emplace_back(file, line);
                     },
                     [&] { return canTalk_; }});
        frame_->Show();
        pane_->SetRows(RecordedAnswer("breakpoint_info_table.txt"));
        test::HandleAllQueuedEvents();
    }
    void TearDown() override {
        frame_->Destroy();
        test::HandleAllQueuedEvents();
    }

    // A left click on the row, as the mouse gives it to the list.
    void ClickRow(int row) {
        wxListBox& list = *pane_->Rows();
        // The list places its rows once it has been drawn.
        int y = 0;
        const auto onScreen = [&] {
            for (y = 0; y < list.GetClientSize().y; ++y)
                if (list.HitTest(wxPoint(8, y)) == row) return true;
            return false;
        };
        ASSERT_TRUE(test::PumpUntil(onScreen, "row " + std::to_string(row) + " on screen"));
        wxMouseEvent press(wxEVT_LEFT_DOWN);
        press.SetPosition(wxPoint(8, y));
        press.SetEventObject(&list);
        list.ProcessWindowEvent(press);
        test::HandleAllQueuedEvents();
    }
    void Press(int command) {
        wxCommandEvent tool(wxEVT_TOOL, WxIdOfCommand(command));
        tool.SetEventObject(pane_->Tools());
        pane_->Tools()->ProcessWindowEvent(tool);
    }
    void Select(int row) { pane_->Rows()->SetSelection(row); }

    wxFrame* frame_ = nullptr;
    CBreakpointInfoPane* pane_ = nullptr;
    bool canTalk_ = true;
    std::vector<std::pair<std::string, int>> opened_;
    std::vector<std::string> sent_;
    std::vector<std::pair<std::string, std::string>> removed_;
};

TEST_F(BreakpointInfoPaneTest, ShowsTheAnswerRowByRow) {
    wxListBox& list = *pane_->Rows();
    ASSERT_EQ(list.GetCount(), 9u);
    EXPECT_EQ(list.GetString(0), "Num     Type           Disp Enb Address    What");
    EXPECT_EQ(list.GetString(2), "    breakpoint already hit 1 time");

    pane_->SetRows(RecordedAnswer("breakpoint_info_none.txt"));
    ASSERT_EQ(list.GetCount(), 1u);
    EXPECT_EQ(list.GetString(0), "No breakpoints or watchpoints.");
    pane_->Clear();
    EXPECT_EQ(list.GetCount(), 0u);
}

TEST_F(BreakpointInfoPaneTest, AClickShowsTheRowsSourceLine) {
    ClickRow(3);
    EXPECT_EQ(pane_->Rows()->GetSelection(), 3);
    ClickRow(0);  // the header names no place
    ClickRow(6);  // one location of a breakpoint with several
    EXPECT_EQ(pane_->Rows()->GetSelection(), 6);
    const std::vector<std::pair<std::string, int>> expected{{"main.c", 124}, {"twice.h", 4}};
    EXPECT_EQ(opened_, expected);
}

TEST_F(BreakpointInfoPaneTest, RemoveSelectedDeletesInTheDebuggerAndFromTheList) {
    Press(kRemoveSelectedBreakpointCommand);  // nothing selected
    Select(2);                                // a hit count
    Press(kRemoveSelectedBreakpointCommand);
    Select(8);
    Press(kRemoveSelectedBreakpointCommand);
    EXPECT_EQ(sent_, std::vector<std::string>{"delete 4 \n"});
    const std::vector<std::pair<std::string, std::string>> expected{{"uart.c", "18"}};
    EXPECT_EQ(removed_, expected);
}

TEST_F(BreakpointInfoPaneTest, AddSendsABreakCommandForTheTextTyped) {
    for (int button : {wxID_OK, wxID_CANCEL}) {
        test::InNextModal<CAddBreakpointDlg>([button](CAddBreakpointDlg& dialog) {
            dialog.Field()->SetValue("uart.c:18");
            test::Click(dialog, button);
        });
        Press(kAddBreakpointCommand);
    }
    EXPECT_EQ(sent_, std::vector<std::string>{"break uart.c:18\n"});
    EXPECT_TRUE(removed_.empty());
}

TEST_F(BreakpointInfoPaneTest, TheToolsWorkOnlyWhileTheDebuggerListens) {
    wxToolBar& tools = *pane_->Tools();
    for (bool canTalk : {false, true}) {
        canTalk_ = canTalk;
        tools.UpdateWindowUI();
        for (int command : {kAddBreakpointCommand, kRemoveSelectedBreakpointCommand})
            EXPECT_EQ(tools.GetToolEnabled(WxIdOfCommand(command)), canTalk) << command;
    }
    EXPECT_EQ(tools.GetToolShortHelp(WxIdOfCommand(kRemoveSelectedBreakpointCommand)),
              "Remove Selected Breakpoint");
}

}  // namespace
}  // namespace corvane
