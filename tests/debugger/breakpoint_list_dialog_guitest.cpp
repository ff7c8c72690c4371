#include "debugger/ui/breakpoint_list_dialog.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/listctrl.h>

#include <string>
#include <utility>
#include <vector>

#include "debugger/modal_user.h"
#include "project/project.h"
#include "support/gui_events.h"

namespace corvane {
namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

Rows RowsOf(const wxListCtrl& list) {
    Rows rows;
    for (long row = 0; row < list.GetItemCount(); ++row)
        rows.emplace_back(list.GetItemText(row, 0).utf8_string(),
                          list.GetItemText(row, 1).utf8_string());
    return rows;
}

Rows RowsOf(const BreakpointList& breakpoints) {
    Rows rows;
    for (const BreakpointFile& entry : breakpoints.Files())
        for (const Breakpoint& breakpoint : entry.breakpoints)
            rows.emplace_back(entry.file, breakpoint.line);
    return rows;
}

class BreakpointListDialogTest : public testing::Test {
  protected:
    void SetUp() override {
        frame_ = new wxFrame(nullptr, wxID_ANY, "main");
        project_.breakpoints.Add("main.c", "12", BreakpointKind::Software);
        project_.breakpoints.Add("uart.c", "18", BreakpointKind::Hardware);
        project_.breakpoints.Add("main.c", "40", BreakpointKind::Software);
        project_.ProjectListModified = false;
    }
    void TearDown() override { frame_->Destroy(); }

    BreakpointListActions Actions(bool debugging) {
        return {[&](const std::string& file, const std::string& line) {
                    markersRemoved_.emplace_back(file, line);
                },
                [&](const std::string& text) { sent_.push_back(text); }, debugging};
    }

    wxFrame* frame_ = nullptr;
    Project project_;
    Rows markersRemoved_;
    std::vector<std::string> sent_;
};

TEST_F(BreakpointListDialogTest, ShowsOneRowPerBreakpointFileByFile) {
    CBreakpointListDlg dialog(frame_, project_, Actions(false));
    EXPECT_EQ(dialog.GetTitle(), "Breakpoint List");
    wxListCtrl& list = *dialog.List();
    EXPECT_EQ(RowsOf(list), (Rows{{"main.c", "12"}, {"main.c", "40"}, {"uart.c", "18"}}));

    wxListItem column;
    std::vector<std::string> headings;
    for (int i = 0; i < list.GetColumnCount(); ++i) {
        list.GetColumn(i, column);
        headings.push_back(column.GetText().utf8_string());
    }
    EXPECT_EQ(headings, (std::vector<std::string>{"File Name", "Line Number"}));
    EXPECT_TRUE(list.InReportView());
    EXPECT_FALSE(list.HasFlag(wxLC_SINGLE_SEL));
    EXPECT_TRUE(list.HasFlag(wxLC_HRULES) && list.HasFlag(wxLC_VRULES));

    auto* remove = dynamic_cast<wxButton*>(dialog.GetDefaultItem());
    ASSERT_NE(remove, nullptr);
    EXPECT_EQ(remove->GetLabel(), "REMOVE");
    EXPECT_EQ(dialog.FindWindow(kRemoveAllBreakpointsId)->GetLabel(), "RemoveAll");
    EXPECT_EQ(dialog.FindWindow(wxID_CANCEL)->GetLabel(), "EXIT");
}

// The same with and without a running debugger.
class BreakpointListRemoveTest : public BreakpointListDialogTest,
                                 public testing::WithParamInterface<bool> {};

TEST_P(BreakpointListRemoveTest, RemoveTakesTheSelectedRowsFromTheLastUp) {
    const bool debugging = GetParam();
    CBreakpointListDlg dialog(frame_, project_, Actions(debugging));
    wxListCtrl& list = *dialog.List();
    for (long row : {0L, 2L}) list.SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    test::Click(dialog, kRemoveBreakpointsId);

    EXPECT_EQ(RowsOf(list), (Rows{{"main.c", "40"}}));
    EXPECT_EQ(RowsOf(project_.breakpoints), (Rows{{"main.c", "40"}}));
    EXPECT_EQ(project_.breakpoints.Count(), 1);
    EXPECT_EQ(markersRemoved_, (Rows{{"uart.c", "18"}, {"main.c", "12"}}));
    const std::vector<std::string> clears{"clear uart.c:18\n", "clear main.c:12\n"};
    EXPECT_EQ(sent_, debugging ? clears : std::vector<std::string>{});
    EXPECT_TRUE(project_.ProjectListModified);
}

INSTANTIATE_TEST_SUITE_P(Debugging, BreakpointListRemoveTest, testing::Bool());

TEST_F(BreakpointListDialogTest, RemoveAllEmptiesTheListAndTheMarkers) {
    CBreakpointListDlg dialog(frame_, project_, Actions(true));
    test::Click(dialog, kRemoveAllBreakpointsId);
    EXPECT_EQ(dialog.List()->GetItemCount(), 0);
    EXPECT_EQ(project_.breakpoints.Count(), 0);
    EXPECT_TRUE(project_.breakpoints.Files().empty());
    const Rows all{{"main.c", "12"}, {"main.c", "40"}, {"uart.c", "18"}};
    EXPECT_EQ(markersRemoved_, all);
    EXPECT_EQ(sent_, (std::vector<std::string>{"clear main.c:12\n", "clear main.c:40\n",
                                               "clear uart.c:18\n"}));
    EXPECT_TRUE(project_.ProjectListModified);
}

TEST_F(BreakpointListDialogTest, LongNamesReachTheDebuggerWhole) {
    const std::string longName = std::string(300, 'd') + "/main.c";
    project_.breakpoints.Clear();
    project_.breakpoints.Add(longName, "7", BreakpointKind::Software);
    CBreakpointListDlg dialog(frame_, project_, Actions(true));
    test::Click(dialog, kRemoveAllBreakpointsId);
    EXPECT_EQ(sent_, std::vector<std::string>{"clear " + longName + ":7\n"});
}

TEST_F(BreakpointListDialogTest, ExitClosesTheModalDialog) {
    bool answered = false;
    test::InNextModal<CBreakpointListDlg>([&](CBreakpointListDlg& dialog) {
        answered = true;
        test::Click(dialog, wxID_CANCEL);
    });
    ShowBreakpointList(frame_, project_, Actions(false));
    EXPECT_TRUE(answered);
    EXPECT_EQ(project_.breakpoints.Count(), 3);
    EXPECT_FALSE(project_.ProjectListModified);
}

}  // namespace
}  // namespace corvane
