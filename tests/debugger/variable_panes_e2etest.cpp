// The Local Variable and Expressions panes through the real main frame, with
// the kit's debugger and the QEMU board: locals turning red as the loop
// steps, watch expressions with their values and errors, and the Variable
// Property tree of a two-dimensional array.
#include <gtest/gtest.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/toolbar.h>
#include <wx/treectrl.h>

#include "debugger/debug_frame_fixture.h"
#include "debugger/modal_user.h"
#include "debugger/ui/add_expression_dialog.h"
#include "debugger/ui/debug_list_pane.h"
#include "debugger/ui/expressions_pane.h"
#include "debugger/ui/frame_debugger.h"
#include "debugger/ui/variable_property_dialog.h"
#include "shell/frame_commands.h"
#include "shell/ui/command_ids.h"
#include "shell/ui/frame_panes.h"
#include "shell/ui/main_frame.h"
#include "support/gui_events.h"
#include "toolchain/kit_test_support.h"

namespace corvane::test {
namespace {

// Acts in the next modal dialog of the type once it is up. The dialog may
// come only after a question to the debugger, whose wait handles events
// itself, so the check is repeated until the dialog is there.
template <typename Dialog>
void WhenModal(std::function<void(Dialog&)> action) {
    auto* poll = new wxTimer();
    poll->Bind(wxEVT_TIMER, [poll, action](wxTimerEvent&) {
        for (wxWindow* window : wxTopLevelWindows) {
            if (auto* dialog = dynamic_cast<Dialog*>(window); dialog && dialog->IsModal()) {
                poll->Stop();
                wxTheApp->CallAfter([poll] { delete poll; });
                return action(*dialog);
            }
        }
    });
    poll->Start(50);
}

class VariablePanesE2eTest : public DebugFrameFixture {
  protected:
    [[nodiscard]] testing::AssertionResult StartAtTheLoop() {
        if (auto started = Command(cmd::StartDebugger); !started) return started;
        if (auto idle = WaitFor([&] { return Idle(); }, "the first prompt"); !idle) return idle;
        return Run(cmd::Continue);  // to the stored breakpoint in the loop
    }

    CDebugListPane& Locals() {
        return *dynamic_cast<CDebugListPane*>(frame_->Panes().Window(pane::Locals));
    }
    CExpressionsPane& Expressions() {
        return *dynamic_cast<CExpressionsPane*>(frame_->Panes().Window(pane::Expressions));
    }
    static std::optional<PaneRow> RowOf(const CDebugListPane& list, const std::string& name) {
        for (const PaneRow& row : list.Rows().rows)
            if (row.cells.at(0) == name) return row;
        return std::nullopt;
    }
    // The Expressions pane's rows, "EXPRESSION=VALUE[ red];" each.
    std::string Watches() {
        std::string shown;
        for (const PaneRow& row : Expressions().List()->Rows().rows)
            shown += row.cells.at(0) + "=" + row.cells.at(1) + (row.changed ? " red;" : ";");
        return shown;
    }
    std::string Printed(const std::string& expression) {
        const auto answer = frame_->DebuggerUi().Ask("print " + expression);
        if (!answer || answer->find(" = ") == std::string::npos) return "";
        return answer->substr(answer->find(" = ") + 3);
    }
    void AddExpression(const std::string& expression) {
        InNextModal<CAddExpressionDlg>([expression](CAddExpressionDlg& dialog) {
            dialog.Field()->SetValue(expression);
            Click(dialog, wxID_OK);
        });
        wxCommandEvent tool(wxEVT_TOOL, WxIdOfCommand(kAddExpressionCommand));
        tool.SetEventObject(Expressions().Tools());
        Expressions().Tools()->ProcessWindowEvent(tool);
    }
};

TEST_F(VariablePanesE2eTest, ALocalTurnsRedWhenAStepChangesItAndIsBlackAgainAfter) {
    ASSERT_TRUE(StartAtTheLoop());
    ASSERT_TRUE(Command(cmd::ViewLocals));
    ASSERT_TRUE(WaitFor([&] { return RowOf(Locals(), "round").has_value(); }, "the locals"));
    EXPECT_EQ(RowOf(Locals(), "round"), (PaneRow{{"round", "0x0"}, false}));
    EXPECT_EQ(Locals().Rows().rows.size(), 4u) << "round, message, grid, led";

    for (int step = 0; step < 8 && RowOf(Locals(), "round")->cells[1] == "0x0"; ++step)
        ASSERT_TRUE(Run(cmd::Next));
    EXPECT_EQ(RowOf(Locals(), "round"), (PaneRow{{"round", "0x1"}, true}));
    ASSERT_TRUE(Run(cmd::Next));
    EXPECT_EQ(RowOf(Locals(), "round"), (PaneRow{{"round", "0x1"}, false}));

    // A new run starts without the last run's values: round is back at 0
    // and shown black, as a new local.
    ASSERT_TRUE(Command(cmd::StopDebugger));
    ASSERT_TRUE(StartAtTheLoop());
    ASSERT_TRUE(Command(cmd::ViewLocals));
    ASSERT_TRUE(
        WaitFor([&] { return RowOf(Locals(), "round")->cells[1] == "0x0"; }, "round back at 0"));
    EXPECT_FALSE(RowOf(Locals(), "round")->changed);
}

TEST_F(VariablePanesE2eTest, WatchesShowValuesAndErrorsAndArraysBreakDownIntoGroups) {
    ASSERT_TRUE(StartAtTheLoop());
    ASSERT_TRUE(Command(cmd::ViewWatches));
    // A value fetched for the first time is a change (from nothing).
    AddExpression("g_ticks");
    ASSERT_TRUE(WaitFor([&] { return Watches().starts_with("g_ticks=0x"); }, "the value"));
    ASSERT_TRUE(WaitFor([&] { return Idle(); }, "the prompt after the value"));
    const std::string ticks = Printed("g_ticks");
    EXPECT_EQ(ticks, "0x0");
    EXPECT_EQ(Watches(), "g_ticks=" + ticks + " red;");

    AddExpression("nosuchvar");
    const std::string both =
        "g_ticks=" + ticks + ";nosuchvar=No symbol \"nosuchvar\" in current context.;";
    EXPECT_TRUE(WaitFor([&] { return Watches() == both; }, "the error as the value")) << Watches();
    ASSERT_TRUE(WaitFor([&] { return Idle(); }, "the prompt after the values"));

    // Double-clicking grid in the Local Variable pane breaks it down.
    ASSERT_TRUE(Command(cmd::ViewLocals));
    ASSERT_TRUE(WaitFor([&] { return RowOf(Locals(), "grid").has_value(); }, "the locals"));
    long row = 0;
    while (Locals().Rows().rows[static_cast<size_t>(row)].cells[0] != "grid") ++row;
    Locals().SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    std::string root;
    std::vector<std::string> groups;
    size_t elements = 0;
    WhenModal<CVariablePropertyDlg>([&](CVariablePropertyDlg& dialog) {
        wxTreeCtrl& tree = *dialog.Tree();
        root = tree.GetItemText(tree.GetRootItem()).utf8_string();
        wxTreeItemIdValue cookie;
        for (wxTreeItemId group = tree.GetFirstChild(tree.GetRootItem(), cookie); group.IsOk();
             group = tree.GetNextChild(tree.GetRootItem(), cookie)) {
            groups.push_back(tree.GetItemText(group).utf8_string());
            elements += tree.GetChildrenCount(group, false);
        }
        Click(dialog, wxID_OK);
    });
    wxListEvent activated(wxEVT_LIST_ITEM_ACTIVATED, Locals().GetId());
    activated.SetEventObject(&Locals());
    Locals().ProcessWindowEvent(activated);
    EXPECT_EQ(root, "grid    int [3][4]");
    EXPECT_EQ(groups, (std::vector<std::string>{" [0] ", " [1] ", " [2] "}));
    EXPECT_EQ(elements, 12u);

    // The watches stay when the debugger stops.
    ASSERT_TRUE(Command(cmd::StopDebugger));
    EXPECT_EQ(Expressions().List()->Rows().rows.size(), 2u);
}

}  // namespace
}  // namespace corvane::test
