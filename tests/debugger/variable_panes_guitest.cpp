// The Expressions pane, the Add Expression, Property and Variable Property
// dialogs, driven as a user would, with recorded debugger answers.
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/treectrl.h>

#include <map>
#include <sstream>

#include "debugger/debugger_session.h"
#include "debugger/modal_user.h"
#include "debugger/recorded_answer.h"
#include "debugger/ui/add_expression_dialog.h"
#include "debugger/ui/debug_list_pane.h"
#include "debugger/ui/debug_pane_context.h"
#include "debugger/ui/expressions_pane.h"
#include "debugger/ui/property_dialog.h"
#include "debugger/ui/variable_property_dialog.h"
#include "debugger/watch_refresh.h"
#include "shell/settings_store.h"
#include "shell/ui/command_ids.h"
#include "support/gui_events.h"
#include "support/gui_wait.h"
#include "support/recorded_messages.h"

namespace corvane {
namespace {

// Discards every callback. RecordedContext needs it because the DebuggerSession constructor takes
// an events object, and these tests look only at questions and dialogs.
class NoEvents : public DebuggerEvents {
  public:
    void ConsoleText(std::string) override {}
    void Question(std::string) override {}
    void BreakpointLine(std::string) override {}
    void SourcePosition(std::string) override {}
    void BadSourcePosition() override {}
    void Idle() override {}
    void Ended() override {}
};

// A stopped debugger that answers questions with recorded answers.
class RecordedContext : public DebugPaneContext {
  public:
    RecordedContext(wxWindow* frame, std::map<std::string, std::string> recordings)
        : frame_(frame), recordings_(std::move(recordings)), session_(flags_, events_) {}

    DebuggerSession& Session() override { return session_; }
    // Runs the task inside the call, so its effects are complete on return and a test needs no
    // event loop to see them.
    void Deliver(std::function<void()> task) override { task(); }
    void OnDebuggerStart(std::function<void()>) override {}
    wxWindow* PaneWindow(int) override { return nullptr; }
    wxWindow* Frame() override { return frame_; }
    SettingsStore& Store() override { return store_; }
    bool TargetStopped() const override { return stopped; }
    // Answers from the map of command to recording name. The command is logged before the lookup,
    // so asked also lists questions that get no answer; those return nullopt, as if the debugger
    // had given none.
    std::optional<std::string> Ask(const std::string& command) override {
        asked.push_back(command);
        auto found = recordings_.find(command);
        if (found == recordings_.end()) return std::nullopt;
        return test::RecordedAnswerText(found->second);
    }
    void AppendConsole(const std::string&) override {}

    // Public so that a test can switch the target to running between two calls on the same
    // context.
    bool stopped = true;
    std::vector<std::string> asked;

  private:
    wxWindow* frame_;
    std::map<std::string, std::string> recordings_;
    DebuggerFlags flags_;
    NoEvents events_;
    MemorySettingsStore store_;
    // Declared last because it is built from flags_ and events_. Members are initialised in
    // declaration order and destroyed in reverse, so both exist for the whole life of the session.
    DebuggerSession session_;
};

// Collects the static texts among the dialog's direct children, in the order of the child list.
// The tests compare that order too, so labels nested in an inner panel would be missed.
std::vector<std::string> Labels(wxWindow& dialog) {
    std::vector<std::string> labels;
    for (wxWindow* child : dialog.GetChildren())
        if (auto* label = dynamic_cast<wxStaticText*>(child))
            labels.push_back(label->GetLabel().utf8_string());
    return labels;
}

// Copies the item and everything below it into a ValueNode, so that a whole tree can be compared
// with ==. Each level of the recursion keeps its own cookie, since wxTreeCtrl stores the position
// of the iteration in it.
ValueNode TreeBelow(const wxTreeCtrl& tree, const wxTreeItemId& item) {
    ValueNode node{tree.GetItemText(item).utf8_string(), {}};
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree.GetFirstChild(item, cookie); child.IsOk();
         child = tree.GetNextChild(item, cookie))
        node.children.push_back(TreeBelow(tree, child));
    return node;
}

// Answers "print" with the recorded answers' lines.
class RecordedPrints : public PaneAsker {
  public:
    std::optional<std::vector<std::string>> Ask(std::string_view command) override {
        // The comparison includes the line end, unlike the keys of RecordedContext. Any other
        // command gets the unknown symbol answer, so a wrongly formed question about g_ticks would
        // show up as an error text in its row.
        const char* name = command == "print g_ticks\n" ? "print_global" : "print_unknown_symbol";
        return test::RecordedLines(test::RecordedGdbOutput(name));
    }
};

class VariablePanesTest : public testing::Test {
  protected:
    void SetUp() override {
        frame_ = new wxFrame(nullptr, wxID_ANY, "main", wxDefaultPosition, wxSize(700, 400));
        ExpressionsActions actions;
        // The actions replace the dialogs and the debugger: askExpression hands back typed_ at
        // once, and the others only count or note their calls. They read the fixture's members
        // when called, so a test can change typed_ or stopped_ at any time after SetUp.
        actions.askExpression = [this] { return typed_; };
        actions.requestRefresh = [this] { ++refreshRequests_; };
        actions.showProperty = [this](const std::string& expression, const std::string& value) {
            shown_.push_back("property " + expression + " " + value);
        };
        actions.showVariableProperty = [this](const std::string& expression) {
            shown_.push_back("variable " + expression);
        };
        actions.targetStopped = [this] { return stopped_; };
        pane_ = new CExpressionsPane(frame_, watch_, std::move(actions));
        // The main frame disables the commands of these numbers that it does
        // not know; the pane answers for its own.
        frame_->Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(false); });
        frame_->Show();
        test::HandleAllQueuedEvents();
    }
    void TearDown() override {
        // Destroy() on a top-level window only schedules the deletion. The queued events are
        // handled here so that the frame and its pane go while the members captured by the actions
        // still exist.
        frame_->Destroy();
        test::HandleAllQueuedEvents();
    }

    // Sends the toolbar's event directly and returns after it has been handled. This goes past the
    // tool's enabled state, so a test can also check what the handler does with a command that the
    // user would see greyed out.
    void Press(int command) {
        wxCommandEvent tool(wxEVT_TOOL, WxIdOfCommand(command));
        tool.SetEventObject(pane_->Tools());
        pane_->Tools()->ProcessWindowEvent(tool);
    }
    // Takes the context menu's route: the event starts at the pane and not at its toolbar. Like
    // Press, it ignores whether the item is enabled.
    void Choose(int command) {
        wxCommandEvent item(wxEVT_MENU, WxIdOfCommand(command));
        item.SetEventObject(pane_);
        pane_->ProcessWindowEvent(item);
    }
    void Select(long row) {
        pane_->List()->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    }
    void Add(const std::string& expression) {
        // Must be set before the press, because the pane asks for the expression while it handles
        // the event.
        typed_ = expression;
        Press(kAddExpressionCommand);
    }
    // Gives the rows as "EXPRESSION=VALUE", with " red" after a changed value. A row that has not
    // been refreshed yet has an empty value, as in "g_ticks=".
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const PaneRow& row : pane_->List()->Rows().rows)
            shown.push_back(row.cells.at(0) + "=" + row.cells.at(1) + (row.changed ? " red" : ""));
        return shown;
    }
    // The enabled state of Delete, Add and Property in the toolbar and the
    // context menu, which must agree.
    std::string Enabled() {
        // Sends the update events now, since GetToolEnabled reports the state of the last update.
        // The frame's handler from SetUp disables whatever reaches it, so a '1' shows that the
        // pane answered for the command itself.
        pane_->Tools()->UpdateWindowUI();
        const std::unique_ptr<wxMenu> menu = pane_->WatchMenu();
        menu->UpdateUI(pane_);  // as when it pops up
        std::string enabled;
        for (int command :
             {kDeleteExpressionCommand, kAddExpressionCommand, kExpressionPropertyCommand}) {
            const bool tool = pane_->Tools()->GetToolEnabled(WxIdOfCommand(command));
            EXPECT_EQ(menu->IsEnabled(WxIdOfCommand(command)), tool) << command;
            // One digit for each command in the order of the list: "110" means that Delete and Add
            // are enabled and Property is not.
            enabled += tool ? '1' : '0';
        }
        return enabled;
    }

    wxFrame* frame_ = nullptr;
    // Shared with the pane, so a test can refresh the values here and then let the pane show them.
    // The callback does nothing because the tests call Refresh() themselves.
    std::shared_ptr<WatchRefresh> watch_ = std::make_shared<WatchRefresh>([] {});
    // A child of frame_, which deletes it.
    CExpressionsPane* pane_ = nullptr;
    // No value stands for a cancelled dialog.
    std::optional<std::string> typed_;
    int refreshRequests_ = 0;
    bool stopped_ = true;
    std::vector<std::string> shown_;
};

TEST_F(VariablePanesTest, TheCommandsAreInTheToolbarAndTheWatchMenu) {
    const std::unique_ptr<wxMenu> menu = pane_->WatchMenu();
    std::vector<std::string> items;
    for (const wxMenuItem* item : menu->GetMenuItems())
        items.push_back(item->GetItemLabel().utf8_string());
    EXPECT_EQ(items,
              (std::vector<std::string>{"Delete Expression", "&Add Expression", "Property"}));
    EXPECT_EQ(pane_->Tools()->GetToolShortHelp(WxIdOfCommand(kAddExpressionCommand)),
              "Add Expression");
    EXPECT_EQ(pane_->List()->GetColumnCount(), 2);
    wxListItem column;
    // GetColumn fills in only what the mask asks for, so the text and the width are both requested
    // before the call.
    column.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_WIDTH);
    ASSERT_TRUE(pane_->List()->GetColumn(1, column));
    EXPECT_EQ(column.GetText(), "Value");
    EXPECT_EQ(column.GetWidth(), 255);
    // From the keyboard the menu opens near the pane's top left corner.
    EXPECT_EQ(pane_->MenuPosition(wxDefaultPosition), wxPoint(5, 5));
    // A position from the mouse is in screen coordinates and comes back in the pane's own: (40,
    // 30) is converted to the screen and must return as (40, 30).
    EXPECT_EQ(pane_->MenuPosition(pane_->ClientToScreen(wxPoint(40, 30))), wxPoint(40, 30));
}

TEST_F(VariablePanesTest, DeleteAndPropertyNeedASelectedRowPropertyAlsoAStoppedTarget) {
    EXPECT_EQ(Enabled(), "010");
    Add("g_ticks");
    // Adding a row does not select it, so Delete and Property stay disabled until Select(0).
    EXPECT_EQ(Enabled(), "010");
    Select(0);
    EXPECT_EQ(Enabled(), "111");
    stopped_ = false;
    EXPECT_EQ(Enabled(), "110");
}

TEST_F(VariablePanesTest, AddAppendsARowAndAsksForTheValues) {
    Add("g_ticks");
    typed_.reset();  // Cancel
    Press(kAddExpressionCommand);
    Add("nosuchvar");
    // Three presses but two requests: the cancelled one adds no row and asks for no values.
    EXPECT_EQ(refreshRequests_, 2);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"g_ticks=", "nosuchvar="}));

    RecordedPrints prints;
    // Refresh() only fetches the values into watch_; the list changes when ShowValues() is called.
    // Going from nothing to 0x6 counts as a change and is red, while the error text replaces
    // nothing without being red.
    ASSERT_TRUE(watch_->Refresh(prints));
    pane_->ShowValues();
    EXPECT_EQ(Shown(),
              (std::vector<std::string>{"g_ticks=0x6 red",
                                        "nosuchvar=No symbol \"nosuchvar\" in current context."}));
}

TEST_F(VariablePanesTest, TheSelectedRowIsDeletedOrShownAndTheEventsStayInThePane) {
    // Command events climb to the parent window unless a handler takes them. The frame therefore
    // listens for both the menu and the tool form of each command, and the count must still be 0
    // at the end, even for presses that had nothing to do.
    int reachedFrame = 0;
    for (int command :
         {kDeleteExpressionCommand, kAddExpressionCommand, kExpressionPropertyCommand}) {
        frame_->Bind(
            wxEVT_MENU, [&](wxCommandEvent&) { ++reachedFrame; }, WxIdOfCommand(command));
        frame_->Bind(
            wxEVT_TOOL, [&](wxCommandEvent&) { ++reachedFrame; }, WxIdOfCommand(command));
    }
    Add("g_ticks");
    Add("nosuchvar");
    RecordedPrints prints;
    ASSERT_TRUE(watch_->Refresh(prints));
    pane_->ShowValues();

    Press(kExpressionPropertyCommand);  // nothing selected
    Select(0);
    Press(kExpressionPropertyCommand);
    Choose(kExpressionPropertyCommand);
    // With the target running, the next Property command must add nothing to shown_, although the
    // event is delivered to the pane regardless of the enabled state.
    stopped_ = false;
    Choose(kExpressionPropertyCommand);
    // The event carries no row number, so the expression comes from the row selected above.
    // stopped_ is still false here: the pane passes the activation on anyway, and
    // ShowVariableProperty does its own check of the target.
    wxListEvent activated(wxEVT_LIST_ITEM_ACTIVATED, pane_->List()->GetId());
    activated.SetEventObject(pane_->List());
    pane_->List()->ProcessWindowEvent(activated);
    EXPECT_EQ(shown_, (std::vector<std::string>{"property g_ticks 0x6", "property g_ticks 0x6",
                                                "variable g_ticks"}));

    // Deleting works while the target is running; it needs only the selected row.
    Choose(kDeleteExpressionCommand);
    EXPECT_EQ(Shown(),
              (std::vector<std::string>{"nosuchvar=No symbol \"nosuchvar\" in current context."}));
    // The remaining row has moved up from index 1 to 0.
    Select(0);
    Press(kDeleteExpressionCommand);
    EXPECT_TRUE(Shown().empty());
    // The row must also leave the shared watch_, or the next refresh would still ask for its
    // value.
    EXPECT_TRUE(watch_->Entries().empty());
    EXPECT_EQ(reachedFrame, 0);
}

// Tests the dialog functions with a frame that serves only as parent and is never shown. Each
// function returns only after its dialog closes, so the action for InNextModal has to be
// registered before the call.
class VariableDialogsTest : public testing::Test {
  protected:
    void SetUp() override { frame_ = new wxFrame(nullptr, wxID_ANY, "main"); }
    void TearDown() override { frame_->Destroy(); }
    wxFrame* frame_ = nullptr;
};

TEST_F(VariableDialogsTest, AddExpressionGivesTheTextTyped) {
    MemorySettingsStore store;
    struct Case {
        const char* typed;
        int button;
        std::optional<std::string> result;
    };
    // No value is the result both of Cancel, whatever was typed, and of OK with an empty field.
    // The text is otherwise returned unchanged, spaces and operators included.
    const Case cases[] = {
        {"g_ticks", wxID_OK, "g_ticks"},
        {"grid[1][2] + 1", wxID_OK, "grid[1][2] + 1"},
        {"g_ticks", wxID_CANCEL, std::nullopt},
        {"", wxID_OK, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        test::InNextModal<CAddExpressionDlg>([&](CAddExpressionDlg& dialog) {
            EXPECT_EQ(dialog.GetTitle(), "Add Expression");
            dialog.Field()->SetValue(c.typed);
            test::Click(dialog, c.button);
        });
        EXPECT_EQ(AskWatchExpression(frame_, store), c.result);
    }
}

TEST_F(VariableDialogsTest, AddExpressionRefusesControlCharactersAndStaysOpen) {
    MemorySettingsStore store;
    // Collects the refusals, which are compared with the expected texts at the end.
    test::RecordedMessages messages;
    int refusals = 0;
    test::InNextModal<CAddExpressionDlg>([&](CAddExpressionDlg& dialog) {
        // The characters tried are a line feed, a tab and an escape. In the last string the hex
        // escape ends after 1b because t is not a hexadecimal digit.
        for (const char* typed : {"g_ticks\nkill", "g_ticks\t", "g_\x1bticks"}) {
            dialog.Field()->SetValue(typed);
            test::Click(dialog, wxID_OK);
            // Adds 1 if the dialog is still modal after OK, so three refused texts give 3. A
            // dialog that had closed would add 0.
            refusals += dialog.IsModal();
        }
        dialog.Field()->SetValue("g_ticks");
        test::Click(dialog, wxID_OK);
    });
    EXPECT_EQ(AskWatchExpression(frame_, store), "g_ticks");
    EXPECT_EQ(refusals, 3);
    // One message for each refused text and none for the accepted one.
    EXPECT_EQ(messages.Messages(), std::vector<std::string>(3, kExpressionControlCharacterRefusal));
}

TEST_F(VariableDialogsTest, AddExpressionStretchesItsFieldAndReopensWithItsSize) {
    MemorySettingsStore store;
    wxSize widened;
    int fieldGrowth = 0;
    test::InNextModal<CAddExpressionDlg>([&](CAddExpressionDlg& dialog) {
        const int fieldWidth = dialog.Field()->GetSize().x;
        // Only the width grows, by 150, and the field is expected to take up all of it.
        widened = dialog.GetSize() + wxSize(150, 0);
        dialog.SetSize(widened);
        // Lays the dialog out at once, so the field can be measured without waiting for a size
        // event.
        dialog.Layout();
        fieldGrowth = dialog.Field()->GetSize().x - fieldWidth;
        // Closed with Cancel on purpose: the size has to be stored even when no expression is
        // accepted.
        test::Click(dialog, wxID_CANCEL);
    });
    AskWatchExpression(frame_, store);
    EXPECT_EQ(fieldGrowth, 150);
    const std::optional<std::string> record = store.LoadLayout(kAddExpressionPlacement);
    ASSERT_TRUE(record);
    // The record begins with x, y, width and height, separated by white space. Only the size is
    // compared, as the window manager may choose the position.
    std::istringstream in(*record);
    wxRect saved;
    ASSERT_TRUE(in >> saved.x >> saved.y >> saved.width >> saved.height) << *record;
    EXPECT_EQ(saved.GetSize(), widened);

    wxSize reopened;
    // A new dialog with the same store, so its size can only have come from the saved record.
    test::InNextModal<CAddExpressionDlg>([&](CAddExpressionDlg& dialog) {
        reopened = dialog.GetSize();
        test::Click(dialog, wxID_CANCEL);
    });
    AskWatchExpression(frame_, store);
    EXPECT_EQ(reopened, widened);
}

TEST_F(VariableDialogsTest, PropertyShowsTheTypeNameAndValue) {
    RecordedContext context(frame_, {{"ptype total", "ptype_int"}});
    std::vector<std::string> labels;
    test::InNextModal<CPropertyDlg>([&](CPropertyDlg& dialog) {
        EXPECT_EQ(dialog.GetTitle(), "Property");
        labels = Labels(dialog);
        test::Click(dialog, wxID_OK);
    });
    // The value shown is the one passed in; the only question to the debugger is the one for the
    // type.
    ShowExpressionProperty(context, "total", "0xc");
    EXPECT_EQ(labels, (std::vector<std::string>{"type = int", "Name : total", "Value : 0xc"}));
    EXPECT_EQ(context.asked, std::vector<std::string>{"ptype total"});

    context.stopped = false;  // no question, no dialog
    ShowExpressionProperty(context, "total", "0xc");
    EXPECT_EQ(context.asked, std::vector<std::string>{"ptype total"});
}

TEST_F(VariableDialogsTest, VariablePropertyShowsTheValueAsATree) {
    RecordedContext context(frame_, {{"ptype grid", "ptype_2d_array"},
                                     {"p/x grid", "p_x_2d_array"},
                                     {"ptype led", "ptype_struct"},
                                     {"ptype nosuchvar", "ptype_unknown_symbol"},
                                     {"p/x nosuchvar", "p_x_unknown_symbol"}});
    std::vector<ValueNode> trees;
    auto readTree = [&](CVariablePropertyDlg& dialog) {
        EXPECT_EQ(dialog.GetTitle(), "Variable Property");
        wxTreeCtrl& tree = *dialog.Tree();
        // The tree is copied before the click, because the dialog and its controls do not outlast
        // the call that opened them.
        trees.push_back(TreeBelow(tree, tree.GetRootItem()));
        EXPECT_TRUE(tree.IsExpanded(tree.GetRootItem()));
        test::Click(dialog, wxID_OK);
    };
    // Each registration serves one dialog. This one is used by grid; led opens none, so readTree
    // is registered again only before nosuchvar.
    test::InNextModal<CVariablePropertyDlg>(readTree);
    ShowVariableProperty(context, "grid");
    ShowVariableProperty(context, "led");  // a structure: no dialog
    test::InNextModal<CVariablePropertyDlg>(readTree);
    ShowVariableProperty(context, "nosuchvar");
    context.stopped = false;
    ShowVariableProperty(context, "grid");

    // Four calls give two trees: the structure and the call with a running target open no dialog.
    ASSERT_EQ(trees.size(), 2u);
    EXPECT_EQ(trees[0].text, "grid    int [3][4]");
    ASSERT_EQ(trees[0].children.size(), 3u);
    EXPECT_EQ(
        trees[0].children[2],
        (ValueNode{
            " [2] ",
            {{" [0] : 0x1a", {}}, {" [1] : 0x1b", {}}, {" [2] : 0x1c", {}}, {" [3] : 0x1d", {}}}}));
    // The debugger's message appears twice, after the name in the root, where the type would be,
    // and as the root's only child.
    EXPECT_EQ(trees[1], (ValueNode{"nosuchvar    No symbol \"nosuchvar\" in current context.",
                                   {{"No symbol \"nosuchvar\" in current context.", {}}}}));
    // led stops after its type, since a structure is not printed, and the second call for grid
    // asks nothing because the target is running.
    EXPECT_EQ(context.asked, (std::vector<std::string>{"ptype grid", "p/x grid", "ptype led",
                                                       "ptype nosuchvar", "p/x nosuchvar"}));
}

}  // namespace
}  // namespace corvane
