// Source documents and views in the document framework, with a real editing
// component, a project and a recording debugger line.
#include <sys/resource.h>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/aui/aui.h>
#include <wx/docview.h>
#include <wx/menu.h>

#include <csignal>

#include "common/menu_ids.h"
#include "common/show_message.h"
#include "editor/editor_commands.h"
#include "editor/editor_control.h"
#include "editor/editor_host.h"
#include "editor/sci.h"
#include "editor/ui/corvane_doc.h"
#include "editor/ui/corvane_view.h"
#include "editor/ui/editor_window.h"
#include "editor/ui/open_source_documents.h"
#include "editor/ui/source_template.h"
#include "project/project.h"
#include "support/test_environment.h"

namespace corvane {
namespace {

using namespace sci;

class RecordingDebugger : public DebuggerCommands {
  public:
    // Tests switch the flag directly. SendCommand records without looking at it, so a command sent
    // outside a session would show up in lines.
    bool IsDebugging() const override { return debugging; }
    void SendCommand(const std::string& line) override { lines.push_back(line); }
    bool debugging = false;
    std::vector<std::string> lines;
};

class TestHost : public EditorHost {
  public:
    CEditorSettings& EditorSettings() override { return settings; }
    Project* ActiveProject() override { return project; }
    // This pointer is never null, so code under test has to ask IsDebugging to learn whether a
    // session runs.
    DebuggerCommands* Debugger() override { return &debugger; }
    void ShowCaretPosition(const std::string& text) override { caretText = text; }
    SaveAsChoice ChooseSaveAsPath(const std::string&, std::string& chosen) override {
        // An empty path plays the user cancelling; chosen is then left untouched.
        if (saveAsPath.empty()) return SaveAsChoice::Cancelled;
        chosen = saveAsPath;
        return SaveAsChoice::Chosen;
    }
    void SourceSaved(const std::string& path, const std::string& title) override {
        // Only the title is kept. Tests count the entries to see whether a save was really carried
        // out.
        saved.push_back(title);
    }

    CEditorSettings settings;
    // Null stands for no open project, which is how each test starts until it sets its own.
    Project* project = nullptr;
    RecordingDebugger debugger;
    std::string caretText;
    std::string saveAsPath;
    std::vector<std::string> saved;
};

using ParentFrame = wxDocParentFrameAny<wxAuiMDIParentFrame>;

class SourceDocumentTest : public testing::Test {
  protected:
    void SetUp() override {
        // The host and the message sink are set before documents exist, since opening one already
        // uses them. Both are global, so TearDown has to put them back.
        SetEditorHost(&host_);
        messages_ = std::make_shared<RecordingMessageSink>();
        // The former sink is kept to be restored, so messages of later tests don't land in this
        // fixture's recorder.
        previousSink_ = SetMessageSink(messages_);
        manager_ = new wxDocManager;
        RegisterSourceTemplate(*manager_);
        frame_ = new ParentFrame(manager_, nullptr, wxID_ANY, "test", wxDefaultPosition,
                                 wxSize(900, 700));
        wxTheApp->SetTopWindow(frame_);
        frame_->Show();
        // The project lies in the temporary directory, which makes titles relative to it:
        // "src/start.S" instead of the full path. It takes effect only in tests that hand it to
        // the host.
        project_.directory = dir_.path().string() + "/";
        // Starts cleared, so a test can tell that a breakpoint change set it.
        project_.ProjectListModified = false;
    }
    void TearDown() override {
        // Clears the modified state first, so closing finds no unsaved changes to ask about.
        for (CCorvaneDoc* doc : OpenSourceDocuments(*manager_)) doc->DiscardChanges();
        manager_->CloseDocuments(true);
        frame_->Destroy();
        wxTheApp->SetTopWindow(nullptr);
        // Destroy only schedules a top-level window for deletion; idle processing carries it out.
        // The manager is deleted afterwards because the frame still refers to it until then.
        wxTheApp->ProcessIdle();
        delete manager_;
        SetMessageSink(previousSink_);
        // host_ is a member and dies with the fixture, so the global pointer must not outlast it.
        SetEditorHost(nullptr);
    }

    CCorvaneDoc* Open(const std::string& name, const std::string& text) {
        // The file has to be on disk before the document is created, as the text is loaded from
        // there.
        test::WriteFileBytes(dir_.path() / name, text);
        return OpenExisting(name);
    }
    CCorvaneDoc* OpenExisting(const std::string& name) {
        // wxDOC_SILENT keeps the framework from asking for a file name. A failed open gives null,
        // which dynamic_cast passes on to the caller.
        wxDocument* doc = manager_->CreateDocument(wxString::FromUTF8(dir_ / name), wxDOC_SILENT);
        return dynamic_cast<CCorvaneDoc*>(doc);
    }
    // Neither the document nor its control is checked, so the helpers need a document that opened
    // successfully.
    static CEditorControl& C(CCorvaneDoc* doc) { return *doc->Control(); }
    static intptr_t Send(CCorvaneDoc* doc, unsigned message, uintptr_t wParam = 0) {
        return doc->Control()->Send(message, wParam);
    }
    static CCorvaneView& V(CCorvaneDoc* doc) { return *doc->SourceView(); }
    static std::string FrameTitle(CCorvaneDoc* doc) {
        return doc->SourceView()->GetFrame()->GetLabel().utf8_string();
    }
    // The line counts from 0, while breakpoint entries and debugger commands count from 1.
    static void Caret(CCorvaneDoc* doc, int line) { C(doc).GotoLineVisible(line); }
    static void Type(CCorvaneDoc* doc, const char* text) {
        // Inserts at the caret and replaces a selection. The document sees this as an ordinary
        // change and becomes modified.
        C(doc).SendText(2170 /* SCI_REPLACESEL */, 0, text);
    }
    std::vector<std::string> Messages() { return messages_->Messages(); }

    test::TempDir dir_;
    TestHost host_;
    Project project_;
    std::shared_ptr<RecordingMessageSink> messages_;
    std::shared_ptr<MessageSink> previousSink_;
    wxDocManager* manager_ = nullptr;
    ParentFrame* frame_ = nullptr;
};

TEST_F(SourceDocumentTest, OpeningDecidesTypeAndTitleAndLoadsTheText) {
    CCorvaneDoc* doc = Open("main.c", "int main(void) {\n    return 0;\n}\n");
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetDocumentType(), kCppDocument);
    EXPECT_EQ(doc->Title(), dir_ / "main.c") << "without a project the path as given";
    EXPECT_EQ(C(doc).TextRange(0, 3), "int");
    EXPECT_EQ(Send(doc, SCI_GETEOLMODE), SC_EOL_LF);
    // Loading the text must not count as a change by the user.
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(FrameTitle(doc), dir_ / "main.c");

    // Set only after the first document, which therefore kept its full path as title; the
    // documents below get titles relative to the project.
    host_.project = &project_;
    std::filesystem::create_directory(dir_.path() / "src");
    CCorvaneDoc* startup = Open("src/start.S", "_start:\n  b _start\n");
    ASSERT_NE(startup, nullptr);
    EXPECT_EQ(startup->GetDocumentType(), kAsmDocument);
    EXPECT_EQ(startup->Title(), "src/start.S");
    CCorvaneDoc* notes = Open("notes.cc", "text\n");
    // The ending decides the type by itself: ".c" is C, ".S" is assembler, and ".cc" is treated as
    // plain text.
    EXPECT_EQ(notes->GetDocumentType(), kPlainDocument);
    EXPECT_NE(Send(notes, SCI_GETLEXER), SCLEX_CPP) << "no lexer chosen";

    EXPECT_EQ(OpenExisting("missing.c"), nullptr);
    // Exactly one message for the missing file, which also shows that the successful opens before
    // it were silent.
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("missing.c"), std::string::npos);
}

TEST_F(SourceDocumentTest, TitleCarriesTheModifiedMark) {
    host_.project = &project_;
    CCorvaneDoc* doc = Open("main.c", "int a;\n");
    EXPECT_EQ(FrameTitle(doc), "main.c");
    Type(doc, "x");
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(FrameTitle(doc), "main.c *");
    // The mark belongs to the frame's label alone. Title() stays usable as a name, for example to
    // look up breakpoints.
    EXPECT_EQ(doc->Title(), "main.c");
    // Undoing back to the saved state ends the modification, so the mark goes without a save.
    Send(doc, SCI_UNDO);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(FrameTitle(doc), "main.c");
}

TEST_F(SourceDocumentTest, StatusBarShowsTheCaretOfTheActiveView) {
    CCorvaneDoc* doc = Open("main.c", "int a;\n\tint b;\n");
    V(doc).Activate(true);
    EXPECT_EQ(host_.caretText, "Ln    1, Col    1");
    Caret(doc, 1);
    // One step to the right crosses the tab, which spans columns 1 to 4, so the caret stands in
    // column 5.
    C(doc).Send(SCI_CHARRIGHT);
    // Activation reports the caret, so the check doesn't depend on when the component announces
    // the move.
    V(doc).Activate(true);
    EXPECT_EQ(host_.caretText, "Ln    2, Col    5") << "a tab of the default width 4";
}

TEST_F(SourceDocumentTest, SaveWritesOnlyAModifiedDocument) {
    CCorvaneDoc* doc = Open("main.c", "int a;\n");
    // Different content on disk makes a write visible: if Save wrote the unmodified document, this
    // text would be gone.
    test::WriteFileBytes(dir_.path() / "main.c", "changed on disk\n");
    EXPECT_TRUE(doc->Save());
    EXPECT_EQ(test::ReadFileBytes(dir_.path() / "main.c"), "changed on disk\n");

    Caret(doc, 1);
    Type(doc, "int b;\n");
    EXPECT_TRUE(doc->Save());
    EXPECT_EQ(test::ReadFileBytes(dir_.path() / "main.c"), "int a;\nint b;\n");
    EXPECT_FALSE(doc->IsModified());
    // The first Save also returned true, but it wrote nothing and was not announced to the host.
    EXPECT_EQ(host_.saved.size(), 1u);
}

TEST_F(SourceDocumentTest, SaveAsWritesAnUnchangedDocumentUnderTheNewName) {
    host_.project = &project_;
    CCorvaneDoc* doc = Open("main.c", "int a;\n");
    host_.saveAsPath = dir_ / "copy.c";
    // Unlike Save, this writes although nothing was modified, because the new file doesn't exist
    // yet.
    EXPECT_TRUE(doc->SaveAs());
    EXPECT_EQ(test::ReadFileBytes(dir_.path() / "copy.c"), "int a;\n");
    EXPECT_EQ(doc->Title(), "copy.c");
    EXPECT_EQ(doc->Path(), dir_ / "copy.c");
    EXPECT_FALSE(doc->IsModified());

    host_.saveAsPath.clear();  // the user cancels
    // Cancelling returns false and leaves the document under the name it got from the first call.
    EXPECT_FALSE(doc->SaveAs());
    EXPECT_EQ(doc->Title(), "copy.c");
}

TEST_F(SourceDocumentTest, FailedSaveKeepsTheFileAndTheChangesAndSaysSo) {
    host_.project = &project_;
    CCorvaneDoc* doc = Open("main.c", "int a;\n");
    // Far more than the 1024 bytes allowed below, so the write must fail.
    Type(doc, std::string(20000, 'x').c_str());

    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Going over the file size limit raises SIGXFSZ, which by default ends the process. Ignored,
    // it lets the write return an error that Save can report.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again.
    small.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved = doc->Save();
    // The limit is restored before any expectation is checked, as it holds for the whole process
    // and would also hit other files written by the test run.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(saved);
    // The old content survives whole, so a failed save must neither empty nor partly overwrite the
    // file.
    EXPECT_EQ(test::ReadFileBytes(dir_.path() / "main.c"), "int a;\n");
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(FrameTitle(doc), "main.c *");
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("main.c"), std::string::npos);
    EXPECT_TRUE(host_.saved.empty());
}

TEST_F(SourceDocumentTest, BreakpointToggleNeedsASavedDocument) {
    host_.project = &project_;
    CCorvaneDoc* doc = Open("main.c", "a\nb\nc\n");
    Type(doc, "x");
    // Lines of an unsaved text may differ from those of the file, so the toggle is refused before
    // marker, list or project flag is touched.
    EXPECT_EQ(V(doc).ToggleBreakpoint(BreakpointKind::Software), ToggleOutcome::NotSaved);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Before Set Breakpoint, Please Save file"});
    EXPECT_FALSE(C(doc).AnyMarker(kBreakpointMarker));
    EXPECT_EQ(project_.breakpoints.Count(), 0);
    EXPECT_FALSE(project_.ProjectListModified);
}

TEST_F(SourceDocumentTest, BreakpointTogglesSetAndClearMarkersListAndDebugger) {
    host_.project = &project_;
    host_.debugger.debugging = true;
    CCorvaneDoc* doc = Open("main.c", "a\nb\nc\nd\ne\n");
    Caret(doc, 2);
    EXPECT_TRUE(V(doc).RunCommandIfEnabled(kCmdToggleBreakpoint));
    EXPECT_TRUE(C(doc).LineHasMarker(2, kBreakpointMarker));
    ASSERT_NE(project_.breakpoints.Find("main.c"), nullptr);
    EXPECT_EQ(project_.breakpoints.Find("main.c")->breakpoints[0],
              (Breakpoint{"3", BreakpointKind::Software}));
    EXPECT_TRUE(project_.ProjectListModified);

    // The other kind's toggle leaves a breakpoint line alone.
    EXPECT_EQ(V(doc).ToggleBreakpoint(BreakpointKind::Hardware), ToggleOutcome::Ignored);
    EXPECT_FALSE(C(doc).LineHasMarker(2, kHardwareBreakpointMarker));

    // The same command on a line with its own kind removes the breakpoint. The file's entry goes
    // along with its last breakpoint, so the count returns to 0.
    EXPECT_TRUE(V(doc).RunCommandIfEnabled(kCmdToggleBreakpoint));
    EXPECT_FALSE(C(doc).LineHasMarker(2, kBreakpointMarker));
    EXPECT_EQ(project_.breakpoints.Count(), 0);

    Caret(doc, 4);
    EXPECT_TRUE(V(doc).RunCommandIfEnabled(kCmdToggleHardwareBreakpoint));
    EXPECT_TRUE(C(doc).LineHasMarker(4, kHardwareBreakpointMarker));
    EXPECT_EQ(V(doc).ToggleBreakpoint(BreakpointKind::Software), ToggleOutcome::Ignored);
    EXPECT_EQ(project_.breakpoints.Find("main.c")->breakpoints[0],
              (Breakpoint{"5", BreakpointKind::Hardware}));

    // Three commands for five toggles so far: the two ignored ones sent nothing. A hardware
    // breakpoint is set with "hbreak".
    EXPECT_EQ(
        host_.debugger.lines,
        (std::vector<std::string>{"break main.c:3\n", "clear main.c:3\n", "hbreak main.c:5\n"}));

    host_.debugger.debugging = false;  // without a debugger only markers and list change
    EXPECT_TRUE(V(doc).RunCommandIfEnabled(kCmdToggleHardwareBreakpoint));
    EXPECT_EQ(host_.debugger.lines.size(), 3u);
    EXPECT_EQ(project_.breakpoints.Count(), 0);

    host_.project = nullptr;  // no project: the commands are disabled
    // A disabled command returns false and leaves no marker behind.
    EXPECT_FALSE(V(doc).RunCommandIfEnabled(kCmdToggleBreakpoint));
    EXPECT_FALSE(C(doc).AnyMarker(kBreakpointMarker));
}

// A marker that came twice (the component counts copies) still goes with
// one toggle, and a line that already carries a breakpoint gets no second.
TEST_F(SourceDocumentTest, OneToggleClearsAMarkerThatCameTwice) {
    host_.project = &project_;
    CCorvaneDoc* doc = Open("main.c", "a\nb\nc\n");
    Caret(doc, 1);
    ASSERT_EQ(V(doc).ToggleBreakpoint(BreakpointKind::Software), ToggleOutcome::Set);
    // A line that has a breakpoint of either kind is refused with false, which is what keeps
    // markers from doubling.
    EXPECT_FALSE(MarkBreakpoint(C(doc), 1, BreakpointKind::Software));
    EXPECT_FALSE(MarkBreakpoint(C(doc), 1, BreakpointKind::Hardware));
    C(doc).Send(sci::SCI_MARKERADD, 1, kBreakpointMarker);  // a copy made elsewhere
    // SCI_MARKERDELETE takes away one copy per call, so clearing has to go on until none is left.
    // Otherwise the line would still look set after the toggle.
    EXPECT_EQ(V(doc).ToggleBreakpoint(BreakpointKind::Software), ToggleOutcome::Cleared);
    EXPECT_FALSE(C(doc).LineHasMarker(1, kBreakpointMarker));
    EXPECT_TRUE(MarkBreakpoint(C(doc), 2, BreakpointKind::Hardware));
    EXPECT_TRUE(C(doc).LineHasMarker(2, kHardwareBreakpointMarker));
}

TEST_F(SourceDocumentTest, F9KeyTogglesABreakpoint) {
    host_.project = &project_;
    CCorvaneDoc* doc = Open("main.c", "a\nb\n");
    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = WXK_F9;
    key.SetEventObject(V(doc).Editor());
    // The key event goes straight to the editor window, so neither keyboard focus nor a menu
    // shortcut of the frame is involved.
    V(doc).Editor()->ProcessWindowEvent(key);
    EXPECT_TRUE(C(doc).LineHasMarker(0, kBreakpointMarker));
}

TEST_F(SourceDocumentTest, BreakpointsFollowTheTextThroughSaveAndReopen) {
    host_.project = &project_;
    CCorvaneDoc* doc = Open("main.c", "l1\nl2\nl3\nl4\n");
    Caret(doc, 0);
    V(doc).ToggleBreakpoint(BreakpointKind::Software);
    Caret(doc, 3);
    V(doc).ToggleBreakpoint(BreakpointKind::Hardware);
    // Reset after the toggles, so the later check shows that Save itself marks the project as
    // changed.
    project_.ProjectListModified = false;

    Caret(doc, 0);
    Type(doc, "new1\nnew2\n");  // the markers move two lines down
    // Saving reads the line numbers back from the markers: 0 and 3 have moved to 2 and 5, which
    // are stored as "3" and "6".
    ASSERT_TRUE(doc->Save());
    const BreakpointFile* entry = project_.breakpoints.Find("main.c");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->breakpoints, (std::vector<Breakpoint>{{"3", BreakpointKind::Software},
                                                           {"6", BreakpointKind::Hardware}}));
    EXPECT_TRUE(project_.ProjectListModified);

    // The document is closed completely, and idle processing finishes deleting its windows. The
    // markers found after reopening can then only come from the project's list.
    doc->DiscardChanges();
    manager_->CloseDocument(doc, true);
    wxTheApp->ProcessIdle();
    CCorvaneDoc* again = OpenExisting("main.c");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(C(again).LineHasMarker(2, kBreakpointMarker));
    EXPECT_TRUE(C(again).LineHasMarker(5, kHardwareBreakpointMarker));
    // The old line carries no marker, and setting the markers left the caret at the top.
    EXPECT_FALSE(C(again).LineHasMarker(0, kBreakpointMarker));
    EXPECT_EQ(C(again).CurrentLine(), 0);
}

TEST_F(SourceDocumentTest, ContextMenuFollowsTheDebugSession) {
    CCorvaneDoc* doc = Open("main.c", "a\n");
    // The caller owns the returned menu, hence the unique_ptr.
    std::unique_ptr<wxMenu> normal(V(doc).CreateContextMenu());
    // GetLabelText leaves out the shortcut, while GetLabel below includes the tab and "F9".
    EXPECT_EQ(normal->GetLabelText(MenuIdForCommand(kCmdToggleBreakpoint)), "Breakpoint");
    EXPECT_NE(normal->FindItem(MenuIdForCommand(kCmdBlockComment)), nullptr);
    EXPECT_NE(normal->FindItem(wxID_UNDO), nullptr);
    EXPECT_EQ(normal->FindItem(MenuIdForCommand(kCmdDebugNext)), nullptr);

    host_.debugger.debugging = true;
    // Menu contents are decided when the menu is created, so a second one is needed after the
    // session state changes.
    std::unique_ptr<wxMenu> debugging(V(doc).CreateContextMenu());
    EXPECT_EQ(debugging->GetLabel(MenuIdForCommand(kCmdToggleBreakpoint)),
              "Insert/Remote Breakpoint\tF9");
    for (int id : {kCmdDebugNext, kCmdDebugStep, kCmdDebugContinue, kCmdDebugUntilCursor,
                   kCmdDebugJumpToCursor, kCmdDebugNextAsm, kCmdDebugStepAsm})
        EXPECT_NE(debugging->FindItem(MenuIdForCommand(id)), nullptr) << id;
    EXPECT_EQ(debugging->FindItem(wxID_UNDO), nullptr);
}

TEST_F(SourceDocumentTest, EditCommandsAreEnabledByTheEditorState) {
    CCorvaneDoc* doc = Open("main.c", "abc\n");
    // Loading the file leaves nothing to undo, so the command is disabled on a newly opened
    // document.
    EXPECT_FALSE(V(doc).RunCommandIfEnabled(wxID_UNDO));
    EXPECT_FALSE(V(doc).RunCommandIfEnabled(wxID_COPY)) << "nothing selected";
    EXPECT_FALSE(V(doc).RunCommandIfEnabled(kCmdNextBookmark)) << "no bookmark";
    // The upper-case command works on the selection, so selecting everything has to come first.
    EXPECT_TRUE(V(doc).RunCommandIfEnabled(wxID_SELECTALL));
    EXPECT_TRUE(V(doc).RunCommandIfEnabled(kCmdUpperCase));
    EXPECT_EQ(C(doc).TextRange(0, 4), "ABC\n");
    EXPECT_TRUE(V(doc).RunCommandIfEnabled(wxID_UNDO));
    EXPECT_EQ(C(doc).TextRange(0, 4), "abc\n");
    EXPECT_TRUE(V(doc).RunCommandIfEnabled(kCmdToggleBookmark));
    EXPECT_TRUE(V(doc).HasBookmarks());
    EXPECT_TRUE(V(doc).RunCommandIfEnabled(kCmdClearAllBookmarks));
    EXPECT_FALSE(V(doc).HasBookmarks());
}

TEST_F(SourceDocumentTest, NewDocumentIsCAndLineNumbersToggleEverywhere) {
    wxDocument* created = manager_->CreateNewDocument();
    auto* fresh = dynamic_cast<CCorvaneDoc*>(created);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->GetDocumentType(), kCppDocument);
    EXPECT_FALSE(fresh->FirstApplicationPending());
    CCorvaneDoc* doc = Open("main.c", "a\n");

    // The toggle inverts the setting, so the check below for true needs it to start as false.
    ASSERT_FALSE(host_.settings.viewLineNumber);
    ToggleLineNumbers(*manager_);
    EXPECT_TRUE(host_.settings.viewLineNumber);
    // The document that was created and the one opened from disk must both follow the one setting.
    for (CCorvaneDoc* each : {fresh, doc})
        EXPECT_EQ(Send(each, SCI_GETMARGINWIDTHN, kLineNumberMargin), kLineNumberMarginWidth);

    // Changing the setting alone doesn't reach open editors; ReapplyEditorSettings carries it to
    // them, and a hidden margin has width 0.
    host_.settings.viewFold = false;
    ReapplyEditorSettings(*manager_);
    EXPECT_EQ(Send(doc, SCI_GETMARGINWIDTHN, kFoldMargin), 0);
    // The third argument makes the path comparison ignore case. Without it the spelling must match
    // exactly, so "MAIN.C" finds nothing.
    EXPECT_EQ(FindSourceDocument(*manager_, dir_ / "MAIN.C", true), doc);
    EXPECT_EQ(FindSourceDocument(*manager_, dir_ / "MAIN.C"), nullptr);
}

}  // namespace
}  // namespace corvane
