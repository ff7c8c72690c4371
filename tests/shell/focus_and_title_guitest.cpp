// A document window that opens or becomes active takes the keyboard focus
// in its editor, and the main window's title follows the active document
// and the open solution.
#include <gtest/gtest.h>
#include <wx/treectrl.h>

#include "editor/editor_control.h"
#include "editor/ui/corvane_doc.h"
#include "editor/ui/corvane_view.h"
#include "editor/ui/editor_window.h"
#include "project/ui/solution_explorer.h"
#include "shell/ui/frame_panes.h"
#include "support/main_frame_fixture.h"

namespace corvane {
namespace {

class FocusAndTitleTest : public test::MainFrameFixture {
  protected:
    // The window of the frame that has the keyboard focus. Other test
    // programs share the display and may take its keyboard: the frame is
    // then made the active window again, and the focus returns to the
    // window that last took it there.
    wxWindow* Focus() {
        const auto inFrame = [&] {
            wxWindow* focus = wxWindow::FindFocus();
            if (focus && wxGetTopLevelParent(focus) == frame_) return true;
            frame_->Raise();
            return false;
        };
        EXPECT_TRUE(WaitFor(inFrame, "the keyboard focus to come back to the frame"));
        return wxWindow::FindFocus();
    }
    // Types a character as the keyboard does: to the window with the focus.
    void Type(char ch) {
        wxWindow* focus = Focus();
        ASSERT_NE(focus, nullptr);
        wxKeyEvent key(wxEVT_CHAR);
        key.m_keyCode = ch;
        key.m_uniChar = static_cast<wxChar>(ch);
        key.SetEventObject(focus);
        focus->ProcessWindowEvent(key);
    }
    static std::string Text(CCorvaneDoc* doc) {
        return doc->Control()->TextRange(0, doc->Control()->Length());
    }
    CCorvaneDoc* ActiveDocument() {
        return dynamic_cast<CCorvaneDoc*>(manager_->GetCurrentDocument());
    }
    std::string Title() {
        wxTheApp->ProcessIdle();
        return frame_->GetTitle().utf8_string();
    }
};

TEST_F(FocusAndTitleTest, TypingRightAfterADocumentOpensLandsInItsEditor) {
    CreateFrame();
    const auto solution = OpenExampleSolution();
    Settle();
    // Each way a document window appears, and what it then shows first.
    const std::function<void()> opens[] = {
        [&] {
            frame_->SolutionCommandsHost().OpenDocumentFile(
                (solution.parent_path() / "uart.c").string());
        },
        [&] {
            wxCommandEvent newFile(wxEVT_MENU, wxID_NEW);
            frame_->ProcessWindowEvent(newFile);
        },
        [&] {
            auto* explorer =
                dynamic_cast<SolutionExplorer*>(frame_->Panes().Window(pane::SolutionExplorer));
            wxTreeItemIdValue cookie;
            const wxTreeItemId folder =
                explorer->FolderItem("kestrel-blinky", ExplorerItemKind::HeaderFolder);
            explorer->SetFocus();
            wxTreeEvent doubleClick(wxEVT_TREE_ITEM_ACTIVATED, explorer,
                                    explorer->GetFirstChild(folder, cookie));
            explorer->ProcessWindowEvent(doubleClick);
        },
    };
    for (size_t i = 0; i < std::size(opens); ++i) {
        SCOPED_TRACE(i);
        opens[i]();
        Settle();
        CCorvaneDoc* doc = ActiveDocument();
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(Focus(), doc->SourceView()->Editor());
        const std::string before = Text(doc);
        Type('Q');
        EXPECT_EQ(Text(doc), "Q" + before);
    }
}

// Several files chosen at once open one after another in one go: the last
// one keeps the focus, and the window settles instead of handing the focus
// between them for ever.
TEST_F(FocusAndTitleTest, DocumentsOpenedInOneGoSettleOnTheLast) {
    CreateFrame();
    for (const char* name : {"a.c", "b.c"}) test::WriteFileBytes(dir_.path() / name, "int x;\n");
    for (const char* name : {"a.c", "b.c"})
        manager_->CreateDocument(wxString::FromUTF8((dir_.path() / name).string()), wxDOC_SILENT);
    Settle();
    ASSERT_NE(ActiveDocument(), nullptr);
    EXPECT_EQ(ActiveDocument()->Path(), (dir_.path() / "b.c").string());
    auto* view = dynamic_cast<CCorvaneView*>(manager_->GetCurrentView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Focus(), view->Editor());
}

TEST_F(FocusAndTitleTest, TitleNamesTheSolutionAndTheActiveDocument) {
    CreateFrame();
    EXPECT_EQ(Title(), "[Corvane]");
    test::WriteFileBytes(dir_.path() / "notes.c", "int notes;\n");
    CCorvaneDoc* notes = OpenSource(dir_ / "notes.c");
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(Title(), "[Corvane] - " + (dir_ / "notes.c"));

    const auto solution = OpenExampleSolution();  // reopens main.c, its last file
    Settle();
    EXPECT_EQ(Title(), "[Corvane] kestrel-blinky - main.c");
    CCorvaneDoc* main = ActiveDocument();
    ASSERT_NE(main, nullptr);
    main->Control()->SendText(2170 /* SCI_REPLACESEL */, 0, "x");
    EXPECT_EQ(Title(), "[Corvane] kestrel-blinky - main.c *");

    notes->SourceView()->Activate(true);
    Settle();
    EXPECT_EQ(Focus(), notes->SourceView()->Editor()) << "activated, it has the keys";
    EXPECT_EQ(Title(), "[Corvane] kestrel-blinky - " + (dir_ / "notes.c"));
}

}  // namespace
}  // namespace corvane
