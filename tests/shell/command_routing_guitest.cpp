// Commands reach the window that carries them out, and that window decides
// their enabling: the solution explorer's context menus and the source
// view's commands in the menu bar, the toolbars and the editor's own menu.
#include <gtest/gtest.h>
#include <wx/aui/aui.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include <functional>

#include "common/menu_ids.h"
#include "editor/editor_commands.h"
#include "editor/editor_control.h"
#include "editor/sci.h"
#include "editor/ui/corvane_doc.h"
#include "editor/ui/corvane_view.h"
#include "editor/ui/editor_window.h"
#include "project/project.h"
#include "project/ui/solution_explorer.h"
#include "shell/frame_commands.h"
#include "shell/ui/command_ids.h"
#include "shell/ui/frame_panes.h"
#include "support/file_dialog_answers.h"
#include "support/main_frame_fixture.h"

namespace corvane {
namespace {

using namespace sci;
using CommandRoutingTest = test::MainFrameFixture;

TEST_F(CommandRoutingTest, AFileIsAddedToTheProjectThroughTheExplorersContextMenu) {
    CreateFrame();
    const auto solution = OpenExampleSolution();
    auto* explorer =
        dynamic_cast<SolutionExplorer*>(frame_->Panes().Window(pane::SolutionExplorer));
    ASSERT_NE(explorer, nullptr);
    const std::string extra = (solution.parent_path() / "extra.c").string();
    test::WriteFileBytes(extra, "int extra;\n");
    test::FileDialogAnswers answers;
    answers.Choose(extra);

    // The tree pops its menu up as the toolkit does: the items are updated
    // from the tree, and the chosen one is sent to it.
    bool enabled = false;
    explorer->SetMenuPresenter([&](wxMenu& menu, const wxPoint&) {
        const int id = WxIdOfCommand(cmd::AddSourceFile);
        ASSERT_NE(menu.FindItem(id), nullptr);
        menu.UpdateUI(explorer->GetEventHandler());
        enabled = menu.IsEnabled(id);
        if (!enabled) return;
        wxCommandEvent chosen(wxEVT_MENU, id);
        chosen.SetEventObject(&menu);
        explorer->ProcessWindowEvent(chosen);
    });
    wxTreeEvent rightClick(wxEVT_TREE_ITEM_MENU, explorer,
                           explorer->FolderItem("kestrel-blinky", ExplorerItemKind::SourceFolder));
    explorer->ProcessWindowEvent(rightClick);

    EXPECT_TRUE(enabled);
    ASSERT_EQ(answers.Titles().size(), 1u);
    const auto& sources = frame_->Workspace().ActiveProject()->sourceFiles;
    EXPECT_TRUE(std::any_of(sources.begin(), sources.end(),
                            [](const SourceFileEntry& e) { return e.name == "extra.c"; }));
    EXPECT_TRUE(frame_->Workspace().ActiveProject()->ProjectModified);
}

// One editor command: the text it starts from (the caret at "|", a
// selection between "[" and "]"), and what shows that it ran.
struct EditorCase {
    int command;
    const char* text;
    std::function<bool(CEditorControl&)> ran;
};

std::string Text(CEditorControl& c) {
    return c.TextRange(0, c.Length());
}

const EditorCase kEditorCases[] = {
    {kCmdMatchBrace, "|{ x }",
     [](CEditorControl& c) { return c.Selection() == std::pair<int, int>(4, 5); }},
    {kCmdBlockComment, "|a", [](CEditorControl& c) { return Text(c) == "/*a*/"; }},
    {kCmdStreamComment, "|a", [](CEditorControl& c) { return Text(c) == "// a"; }},
    {kCmdStreamUncomment, "|// a", [](CEditorControl& c) { return Text(c) == "a"; }},
    {kCmdUpperCase, "[ab]", [](CEditorControl& c) { return Text(c) == "AB"; }},
    {kCmdLowerCase, "[AB]", [](CEditorControl& c) { return Text(c) == "ab"; }},
    {kCmdZoomIn, "|a", [](CEditorControl& c) { return c.Send(SCI_GETZOOM) == 1; }},
    {kCmdZoomOut, "|a", [](CEditorControl& c) { return c.Send(SCI_GETZOOM) == -1; }},
    {kCmdZoomDefault, "|a",
     [](CEditorControl& c) { return c.Send(SCI_GETZOOM) == 0; }},  // from 3, below
    {kCmdIncreaseIndent, "|a",
     [](CEditorControl& c) { return c.Send(SCI_GETLINEINDENTATION, 0) == 4; }},
    {kCmdDecreaseIndent, "    |a",
     [](CEditorControl& c) { return c.Send(SCI_GETLINEINDENTATION, 0) == 0; }},
    // The one word that fits is taken at once.
    {kCmdCompleteWord, "printf\npr|",
     [](CEditorControl& c) { return Text(c) == "printf\nprintf"; }},
    {kCmdViewLineEnds, "|a", [](CEditorControl& c) { return c.Send(SCI_GETVIEWEOL) == 1; }},
    {kCmdViewWhitespace, "|a", [](CEditorControl& c) { return c.Send(SCI_GETVIEWWS) != 0; }},
};

void Prepare(CEditorControl& c, const std::string& marked) {
    std::string text;
    int start = -1, end = -1;
    for (char ch : marked) {
        if (ch == '|' || ch == '[') start = static_cast<int>(text.size());
        if (ch == '|' || ch == ']') end = static_cast<int>(text.size());
        if (ch != '|' && ch != '[' && ch != ']') text += ch;
    }
    c.Send(SCI_CLEARALL);
    c.SendText(SCI_ADDTEXT, text.size(), text.data());
    c.Send(SCI_SETSEL, start, end);
    c.Send(SCI_SETZOOM, 0);
    c.Send(SCI_SETVIEWEOL, 0);
    c.Send(SCI_SETVIEWWS, 0);
}

TEST_F(CommandRoutingTest, EditorCommandsAreEnabledInTheMenusWithADocumentAndWorkFromThere) {
    CreateFrame();
    wxMenuBar* bar = frame_->GetMenuBar();
    frame_->DoMenuUpdates();
    for (const EditorCase& c : kEditorCases)
        EXPECT_FALSE(bar->IsEnabled(MenuIdForCommand(c.command))) << c.command << " no document";

    test::WriteFileBytes(dir_.path() / "main.c", "");
    CCorvaneDoc* doc = OpenSource(dir_ / "main.c");
    ASSERT_NE(doc, nullptr);
    CEditorControl& control = *doc->Control();
    for (const EditorCase& c : kEditorCases) {
        SCOPED_TRACE(c.command);
        Prepare(control, c.text);
        if (c.command == kCmdZoomDefault) control.Send(SCI_SETZOOM, 3);
        frame_->DoMenuUpdates();
        wxMenu* menu = nullptr;
        wxMenuItem* item = bar->FindItem(MenuIdForCommand(c.command), &menu);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->IsEnabled());
        menu->SendEvent(item->GetId());
        EXPECT_TRUE(c.ran(control)) << Text(control);
    }
}

TEST_F(CommandRoutingTest, ToolbarButtonsAndTheEditorsMenuFollowTheView) {
    CreateFrame();
    auto* edit =
        dynamic_cast<wxAuiToolBar*>(wxAuiManager::GetManager(frame_)->GetPane("Edit").window);
    ASSERT_NE(edit, nullptr);
    const int buttons[] = {kCmdStreamComment,  kCmdStreamUncomment, kCmdIncreaseIndent,
                           kCmdDecreaseIndent, kCmdUpperCase,       kCmdLowerCase,
                           kCmdViewWhitespace};
    wxTheApp->ProcessIdle();
    for (int command : buttons)
        EXPECT_FALSE(edit->GetToolEnabled(MenuIdForCommand(command))) << command;

    test::WriteFileBytes(dir_.path() / "main.c", "a\n");
    CCorvaneDoc* doc = OpenSource(dir_ / "main.c");
    ASSERT_NE(doc, nullptr);
    wxTheApp->ProcessIdle();
    for (int command : buttons)
        EXPECT_TRUE(edit->GetToolEnabled(MenuIdForCommand(command))) << command;

    CCorvaneView& view = *doc->SourceView();
    std::unique_ptr<wxMenu> menu(view.CreateContextMenu());
    menu->UpdateUI(view.Editor()->GetEventHandler());
    for (int command : {kCmdBlockComment, kCmdStreamComment, kCmdStreamUncomment})
        EXPECT_TRUE(menu->IsEnabled(MenuIdForCommand(command))) << command;
}

TEST_F(CommandRoutingTest, CommandsThatWouldDoNothingAreOff) {
    CreateFrame();
    wxMenuBar* bar = frame_->GetMenuBar();
    frame_->DoMenuUpdates();
    for (int id : {MenuIdForCommand(cmd::ToggleBreakpoint), static_cast<int>(wxID_CUT),
                   static_cast<int>(wxID_COPY), static_cast<int>(wxID_PASTE),
                   MenuIdForCommand(cmd::SolutionProperties)})
        EXPECT_FALSE(bar->IsEnabled(id)) << id;

    // A text field with the focus still copies its own selection.
    auto* console = dynamic_cast<wxTextCtrl*>(frame_->Panes().Window(pane::Debug));
    ASSERT_NE(console, nullptr);
    console->SetValue("target remote");
    console->SetSelection(0, 6);
    wxMenu* edit = bar->GetMenu(static_cast<size_t>(bar->FindMenu("Edit")));
    edit->UpdateUI(console->GetEventHandler());
    EXPECT_TRUE(edit->IsEnabled(wxID_COPY));

    OpenExampleSolution();
    frame_->DoMenuUpdates();
    EXPECT_TRUE(bar->IsEnabled(MenuIdForCommand(cmd::SolutionProperties)));
}

}  // namespace
}  // namespace corvane
