// The Class View pane of a real main frame on a copy of the kestrel example,
// with the real Exuberant Ctags.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "browse/ui/class_view.h"
#include "browse/ui/frame_class_view.h"
#include "editor/editor_control.h"
#include "editor/sci.h"
#include "editor/ui/corvane_doc.h"
#include "editor/ui/corvane_view.h"
#include "editor/ui/open_source_documents.h"
#include "project/ui/solution_explorer.h"
#include "shell/ui/frame_panes.h"
#include "support/app_activation.h"
#include "support/main_frame_fixture.h"

namespace corvane {
namespace {

using Strings = std::vector<std::string>;
namespace fs = std::filesystem;

// Converts to UTF-8 explicitly, so comparisons with the narrow literals below do not depend on the
// locale.
std::string Utf8(const wxString& text) {
    return std::string(text.utf8_str());
}

// The 1-based line of the first line of the file holding text.
int LineHolding(const fs::path& file, const std::string& text) {
    // The first match wins. A file that cannot be opened and a text that is not found both give 0,
    // which is no 1-based line number.
    std::ifstream in(file);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number)
        if (line.find(text) != std::string::npos) return number;
    return 0;
}

// Every test starts with the example solution open in a new main frame and its first parse
// finished. The helpers read the tree by item texts, looking items up afresh at each call, because
// a parse or a removal can replace the items behind earlier ids.
class ClassViewTest : public test::MainFrameFixture {
  protected:
    void SetUp() override {
        MainFrameFixture::SetUp();
        CreateFrame();
        solution_ = OpenExampleSolution();
        folder_ = solution_.parent_path();
        // This comes before Built(), which dereferences View() without a check. A fatal failure
        // here also keeps the test body from running.
        ASSERT_NE(View(), nullptr);
        ASSERT_TRUE(Built());
    }

    // Gives null when the pane is absent or is a window of another type.
    CClassView* View() const {
        return dynamic_cast<CClassView*>(frame_->Panes().Window(pane::ClassView));
    }
    FrameClassView& Ui() { return frame_->ClassViewUi(); }
    // Symbols arrive after the call that asked for them has returned, so a test waits here between
    // a change and its look at the tree. Reading earlier could see the old or a half-filled tree.
    [[nodiscard]] testing::AssertionResult Built() {
        return WaitFor([&] { return !View()->IsBuilding(); }, "the class view");
    }

    // Looks at direct children only and returns the first with exactly this text, or an invalid
    // item. A duplicate sibling therefore goes unnoticed here.
    wxTreeItemId Child(wxTreeItemId parent, const std::string& text) const {
        wxTreeItemIdValue cookie;
        for (auto child = View()->GetFirstChild(parent, cookie); child.IsOk();
             child = View()->GetNextChild(parent, cookie))
            if (Utf8(View()->GetItemText(child)) == text) return child;
        return {};
    }
    // The item at a path of texts below the project item.
    wxTreeItemId At(const Strings& path) const {
        // The root carries the same text as the project, so the walk starts one level below it. An
        // empty path gives the project item itself. After a failed step the item stays invalid and
        // the remaining texts are skipped, so At({"Foo", "x"}) is invalid when "Foo" is missing.
        wxTreeItemId item = Child(View()->GetRootItem(), "kestrel-blinky");
        for (const std::string& text : path)
            if (item.IsOk()) item = Child(item, text);
        return item;
    }
    Strings Children(const Strings& path) const {
        Strings texts;
        const wxTreeItemId parent = At(path);
        // A missing parent gives the same empty list as a parent without children.
        if (!parent.IsOk()) return texts;
        wxTreeItemIdValue cookie;
        for (auto child = View()->GetFirstChild(parent, cookie); child.IsOk();
             child = View()->GetNextChild(parent, cookie))
            texts.push_back(Utf8(View()->GetItemText(child)));
        return texts;
    }
    // Every item below the project, as "parent/child" paths.
    Strings Dump(wxTreeItemId item = {}, const std::string& prefix = "") const {
        // The recursion passes valid children only, so this default applies just to the outermost
        // call.
        if (!item.IsOk()) item = At({});
        Strings all;
        wxTreeItemIdValue cookie;
        for (auto child = View()->GetFirstChild(item, cookie); child.IsOk();
             child = View()->GetNextChild(item, cookie)) {
            const std::string path = prefix + Utf8(View()->GetItemText(child));
            all.push_back(path);
            // Each parent comes right before its descendants, as in "Functions", "Functions/main".
            // Comparing two dumps thus checks nesting and sibling order as well as the texts.
            for (const std::string& below : Dump(child, path + "/")) all.push_back(below);
        }
        return all;
    }
    std::string ToolTip(wxTreeItemId item) const {
        // Sends the event a hovering mouse would cause, so the view's own handler supplies the
        // text. A vetoed event gives "(none)", which keeps it apart from an allowed tooltip with
        // an empty label.
        wxTreeEvent event(wxEVT_TREE_ITEM_GETTOOLTIP, View(), item);
        View()->ProcessWindowEvent(event);
        return event.IsAllowed() ? Utf8(event.GetLabel()) : "(none)";
    }
    Project& ExampleProject() { return *frame_->Workspace().ActiveProject(); }
    // The file is on disk and in the project's list before the view hears of it, since the parse
    // needs its contents. The function does not wait, so callers can add several files and then
    // call Built() once.
    void AddToProject(const std::string& name, const std::string& text) {
        test::WriteFileBytes(folder_ / name, text);
        ExampleProject().sourceFiles.push_back(SourceFileEntry{name, true, ""});
        Ui().FileAdded(ExampleProject(), name);
    }

    fs::path solution_;
    fs::path folder_;
};

TEST_F(ClassViewTest, ShowsTheExampleSymbolsAndOpensTheirLines) {
    const wxTreeItemId root = View()->GetRootItem();
    EXPECT_EQ(Utf8(View()->GetItemText(root)), "kestrel-blinky");
    EXPECT_EQ(View()->GetItemImage(root), static_cast<int>(ClassViewImage::Solution));
    EXPECT_TRUE(View()->IsBold(At({})));
    // The project item refuses a tooltip, while a group allows one and leaves it empty.
    EXPECT_EQ(ToolTip(At({})), "(none)");
    EXPECT_EQ(ToolTip(At({"Functions"})), "");
    const wxTreeItemId main = At({"Functions", "main"});
    ASSERT_TRUE(main.IsOk());
    EXPECT_EQ(View()->GetItemImage(main), static_cast<int>(ClassViewImage::PublicFunction));
    EXPECT_EQ(ToolTip(main), "int main(void)");
    for (const char* function : {"uart_init", "uart_putc", "uart_puts", "led_set"})
        EXPECT_TRUE(At({"Functions", function}).IsOk()) << function;
    // The start-up file's labels.
    EXPECT_TRUE(At({"Tags", "Reset_Handler"}).IsOk());

    // The activation is sent straight to the view, so no real double click or focus is needed.
    wxTreeEvent open(wxEVT_TREE_ITEM_ACTIVATED, View(), At({"Functions", "uart_putc"}));
    View()->ProcessWindowEvent(open);
    Settle();
    CCorvaneView* view = ActiveSourceWindow(*manager_);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(static_cast<CCorvaneDoc*>(view->GetDocument())->Path(),
              (folder_ / "uart.c").string());
    // The expected line is looked up in the file, so edits to the example do not break the test.
    // The return type in the search text keeps a plain call from matching.
    EXPECT_EQ(view->CurrentLine1(), LineHolding(folder_ / "uart.c", "void uart_putc("));
}

TEST_F(ClassViewTest, SavingAProjectFileReadsItsSymbolsAgain) {
    auto* doc = dynamic_cast<CCorvaneDoc*>(
        manager_->CreateDocument(wxString::FromUTF8((folder_ / "uart.c").string()), wxDOC_SILENT));
    ASSERT_NE(doc, nullptr);
    CEditorControl& editor = *doc->Control();
    // SCI_ADDTEXT inserts at the caret, so the caret goes to the end first. The leading newline in
    // the added text keeps it off an unfinished last line.
    editor.Send(sci::SCI_GOTOPOS, editor.Length());
    const std::string added = "\nint uart_ready(void) { return 1; }\n";
    editor.SendText(sci::SCI_ADDTEXT, added.size(), added.data());
    ASSERT_TRUE(doc->Save());
    // Until its symbols are back, the tooltip says the tree is busy.
    EXPECT_EQ(ToolTip(At({"Functions", "main"})), kClassViewLocked);
    ASSERT_TRUE(Built());
    EXPECT_TRUE(At({"Functions", "uart_ready"}).IsOk());
    // Each of the file's symbols once, not twice.
    const Strings functions = Children({"Functions"});
    // Counted over all children because At() would be content with the first of two equal items.
    EXPECT_EQ(std::count(functions.begin(), functions.end(), "uart_putc"), 1);
}

TEST_F(ClassViewTest, AProjectFileReloadedAfterAnOutsideChangeReadsItsSymbolsAgain) {
    const fs::path uart = folder_ / "uart.c";
    ASSERT_NE(OpenSource(uart.string()), nullptr);
    // The answer is set before the activation that brings up the reload question. The file changes
    // between deactivation and activation, as if another program had written it.
    sink_->SetYesNoAnswer(MessageAnswer::Yes);
    test::SendAppActivation(false);
    test::WriteFileBytes(uart, test::ReadFileBytes(uart) + "int uart_ready(void) { return 1; }\n");
    test::SendAppActivation(true);
    ASSERT_EQ(sink_->Messages().size(), 1u);
    ASSERT_TRUE(Built());
    EXPECT_TRUE(At({"Functions", "uart_ready"}).IsOk());
}

TEST_F(ClassViewTest, SavingAnotherFileLeavesTheTree) {
    const Strings before = Dump();
    // The file lies in the project's folder but is not in its list of sources: the folder alone
    // must not make it part of the tree.
    test::WriteFileBytes(folder_ / "notes.c", "int not_in_project(void) { return 0; }\n");
    auto* doc = dynamic_cast<CCorvaneDoc*>(
        manager_->CreateDocument(wxString::FromUTF8((folder_ / "notes.c").string()), wxDOC_SILENT));
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(doc->Save());
    ASSERT_TRUE(Built());
    EXPECT_EQ(Dump(), before);
}

TEST_F(ClassViewTest, RemovingFilesTakesTheirSymbolsAndEmptyGroups) {
    auto* explorer =
        dynamic_cast<SolutionExplorer*>(frame_->Panes().Window(pane::SolutionExplorer));
    ASSERT_NE(explorer, nullptr);
    const wxTreeItemId sources =
        explorer->FolderItem("kestrel-blinky", ExplorerItemKind::SourceFolder);
    for (const char* file : {"uart.c", "start.S"}) {
        // Each file gets a new walk from the first child, because the deletion before it changed
        // the list. DeleteSelectedFile() acts on the selection, not on a name.
        wxTreeItemIdValue cookie;
        for (auto item = explorer->GetFirstChild(sources, cookie); item.IsOk();
             item = explorer->GetNextChild(sources, cookie))
            if (Utf8(explorer->GetItemText(item)) == file) explorer->SelectItem(item);
        ASSERT_TRUE(explorer->DeleteSelectedFile()) << file;
    }
    ASSERT_TRUE(Built());
    EXPECT_FALSE(At({"Functions", "uart_putc"}).IsOk());
    EXPECT_TRUE(At({"Functions", "main"}).IsOk());
    // The start-up file was the only one with symbols in "Tags".
    EXPECT_FALSE(At({"Tags"}).IsOk());
    EXPECT_TRUE(At({}).IsOk());
}

// Classes inside namespaces, nested classes and typedef'd structures hold
// their members; taking the file out and back leaves no stale scopes.
TEST_F(ClassViewTest, ClassesHoldTheirMembersAcrossRemoval) {
    const std::string fixtures = std::string(CORVANE_SOURCE_DIR) + "/tests/browse/fixtures/";
    AddToProject("classes.cpp", test::ReadFileBytes(fixtures + "classes.cpp"));
    AddToProject("typedefs.c", test::ReadFileBytes(fixtures + "typedefs.c"));
    ASSERT_TRUE(Built());
    const Strings expected[] = {{"Foo", "bar"},     {"Foo", "x"},  {"Outer", "Inner", "depth"},
                                {"Gauge", "level"}, {"Pair", "a"}, {"Reply", "code"}};
    for (const Strings& path : expected) EXPECT_TRUE(At(path).IsOk()) << path.back();
    EXPECT_EQ(View()->GetItemImage(At({"Foo", "x"})),
              static_cast<int>(ClassViewImage::PrivateVariable));

    // Takes out the symbols only: the file stays on disk and in the project, so it can be parsed
    // again below. "Pair" and "Reply" come from typedefs.c and are not touched.
    View()->RemoveFileSymbols("kestrel-blinky", "classes.cpp");
    ASSERT_TRUE(Built());
    EXPECT_FALSE(At({"Foo"}).IsOk());
    Ui().AddFileSymbols("kestrel-blinky", {"classes.cpp"});
    ASSERT_TRUE(Built());
    for (const Strings& path : expected) EXPECT_TRUE(At(path).IsOk()) << path.back();
}

// Names that ctags would take for options or a list file are parsed as
// files and removed by the name the project gives them.
TEST_F(ClassViewTest, FilesNamedLikeOptionsAreParsedAndRemoved) {
    AddToProject("-x.c", "int dash_function(void) { return 0; }\n");
    AddToProject("@y.c", "int at_function(void) { return 0; }\n");
    ASSERT_TRUE(Built());
    EXPECT_TRUE(At({"Functions", "dash_function"}).IsOk());
    EXPECT_TRUE(At({"Functions", "at_function"}).IsOk());
    EXPECT_TRUE(At({"Functions", "main"}).IsOk()) << "the rest of the project still parses";
    // The command line gives ctags "./-x.c", but removal must work with the project's own "-x.c".
    View()->RemoveFileSymbols("kestrel-blinky", "-x.c");
    ASSERT_TRUE(Built());
    EXPECT_FALSE(At({"Functions", "dash_function"}).IsOk());
}

TEST_F(ClassViewTest, AnUnknownProjectGetsTheErrorMessage) {
    const Strings before = Dump();
    Ui().AddFileSymbols("no-such-project", {"main.c"});
    ASSERT_FALSE(sink_->Messages().empty());
    // rfind with position 0 tests for a prefix, leaving the rest of the message open.
    EXPECT_EQ(sink_->Messages().back().rfind("Error # 0002 : Please Contact ", 0), 0u);
    ASSERT_TRUE(Built());
    EXPECT_EQ(Dump(), before);
}

TEST_F(ClassViewTest, ClosingTheSolutionEmptiesTheTree) {
    ASSERT_TRUE(frame_->Solutions().CloseSolution());
    // The root itself must go, not just its children, and no parse may still be running. There is
    // no wait, so both must hold as soon as CloseSolution() returns.
    EXPECT_FALSE(View()->GetRootItem().IsOk());
    EXPECT_FALSE(View()->IsBuilding());
}

}  // namespace
}  // namespace corvane
