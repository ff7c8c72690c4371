// The source view's editing commands against the real editing component.
#include "editor/auto_indent.h"
#include "editor/comment_commands.h"
#include "editor/source_commands.h"
#include "editor/word_completion.h"
#include "editor_fixture.h"

namespace corvane {
namespace {

using namespace sci;

class SourceCommandsTest : public test::EditorFixture {
  protected:
    void SetUp() override {
        // Must run first, because the window and the control used below come from the base
        // fixture.
        EditorFixture::SetUp();
        // Typing reaches the indentation as it does in a source view.
        window_->SetNotificationHandler([this](const EditorNotification& n) {
            // The control sees the notification before the indentation changes the text in answer
            // to it.
            control_->HandleNotification(n);
            if (n.code == SCN_CHARADDED) AutoIndent(*control_, n.ch);
        });
        // Fixes the line end that Enter inserts, so the expected texts don't depend on the
        // platform. Tests of CR LF set their own mode.
        Send(SCI_SETEOLMODE, SC_EOL_LF);
    }
    void CaretAtEnd() { SetCaret(Control().Length()); }
    // SCI_NEWLINE makes the component announce the added characters itself, so the indentation
    // runs through the handler set in SetUp.
    void PressEnter() { Send(SCI_NEWLINE); }
    // A typed character: inserted at the caret, then announced as typing does.
    void Type(char ch) {
        const char text[2] = {ch, 0};
        // SCI_REPLACESEL takes a zero-terminated string and raises no SCN_CHARADDED. That is why
        // AutoIndent is called by hand afterwards, once the character is in the text.
        Control().SendText(2170 /* SCI_REPLACESEL */, 0, text);
        AutoIndent(Control(), ch);
    }
    std::string Line(int line) {
        // The line text includes its line end. The loop takes off both characters of a CR LF, and
        // an empty last line passes through unchanged.
        std::string text = Control().LineText(line);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        return text;
    }
};

TEST_F(SourceCommandsTest, StreamCommentAndUncommentAreOneUndoStepEach) {
    SetText("a\nb\nc\nd\n");
    // The selection 0-3 ends inside the second line, and both lines it touches are commented from
    // column 0.
    Select(0, LinePosition(1) + 1);
    StreamComment(Control());
    EXPECT_EQ(Text(), "// a\n// b\nc\nd\n");
    Send(SCI_UNDO);
    EXPECT_EQ(Text(), "a\nb\nc\nd\n");

    // Only a "// " at column 0 is removed. "//b" and the bare "//" lack the blank and "  // c" is
    // indented, so these stay, while a line of just "// " becomes empty.
    SetText("// a\n//b\n// \n  // c\n//\n");
    Select(0, Control().Length());
    StreamUncomment(Control());
    EXPECT_EQ(Text(), "a\n//b\n\n  // c\n//\n");
    Send(SCI_UNDO);
    EXPECT_EQ(Text(), "// a\n//b\n// \n  // c\n//\n");
}

TEST_F(SourceCommandsTest, BlockCommentOfOneLineAndOfSeveral) {
    SetText("x = 1;\ny = 2;\n");
    // With no selection the caret's line is taken. A single line is wrapped without blanks or
    // extra lines, unlike the form for several lines below.
    SetCaret(2);
    BlockComment(Control());
    EXPECT_EQ(Text(), "/*x = 1;*/\ny = 2;\n");

    SetText("a\nb\nc\nd\n");
    Select(0, LinePosition(2) + 1);
    BlockComment(Control());
    EXPECT_EQ(Text(), "/* a\n * b\n * c\n */\nd\n");
    Send(SCI_UNDO);
    EXPECT_EQ(Text(), "a\nb\nc\nd\n");

    // The closing line follows the document's line ends; at the end of the
    // document it still becomes a line of its own.
    Send(SCI_SETEOLMODE, SC_EOL_CRLF);
    SetText("a\r\nb");
    Select(0, Control().Length());
    BlockComment(Control());
    EXPECT_EQ(Text(), "/* a\r\n * b\r\n */");
}

TEST_F(SourceCommandsTest, CommentCommandsLeaveOutALineTheSelectionEndsAtTheStartOf) {
    using Command = void (*)(CEditorControl&);
    struct Case {
        const char* name;
        Command command;
        const char* text;
        int start, end;  // the selection
        const char* result;
    };
    // Line n of "a\nb\nc\nd\n" starts at 2n.
    const Case cases[] = {
        {"stream, ends at column 0", StreamComment, "a\nb\nc\nd\n", 0, 4, "// a\n// b\nc\nd\n"},
        {"stream, ends inside the line", StreamComment, "a\nb\nc\nd\n", 0, 5,
         "// a\n// b\n// c\nd\n"},
        {"stream, caret at column 0", StreamComment, "a\nb\nc\nd\n", 4, 4, "a\nb\n// c\nd\n"},
        {"stream, one whole line", StreamComment, "a\nb\nc\nd\n", 2, 4, "a\n// b\nc\nd\n"},
        {"uncomment, ends at column 0", StreamUncomment, "// a\n// b\n// c\n", 0, 10,
         "a\nb\n// c\n"},
        {"block, ends at column 0", BlockComment, "a\nb\nc\nd\n", 0, 4, "/* a\n * b\n */\nc\nd\n"},
        {"block, one whole line", BlockComment, "a\nb\nc\nd\n", 0, 2, "/*a*/\nb\nc\nd\n"},
        {"block, up to the empty last line", BlockComment, "a\nb\n", 0, 4, "/* a\n * b\n */\n"},
    };
    for (const Case& c : cases) {
        SetText(c.text);
        Select(c.start, c.end);
        c.command(Control());
        EXPECT_EQ(Text(), c.result) << c.name;
    }
}

TEST_F(SourceCommandsTest, WordCompletionOffersLongerWordsIgnoringCase) {
    SetText("printf(\"%d\", x);\nprint(PRIVATE);\nprintf(y);\npri");
    CaretAtEnd();
    EXPECT_EQ(WordPrefixBeforeCaret(Control()), "pri");
    // The candidates stand in the order of their first appearance, and "printf" is offered once
    // although it occurs twice. The typed "pri" is not offered, since it is no longer than the
    // prefix.
    EXPECT_EQ(CompletionCandidates(Control(), "pri"),
              (std::vector<std::string>{"printf", "print", "PRIVATE"}));
    CompleteWord(Control());
    EXPECT_TRUE(Send(SCI_AUTOCACTIVE));
    // Closes the list, so that the later check for no active list starts from a closed one.
    Send(SCI_AUTOCCANCEL);

    SetText("int pri;\nx = pri");
    CaretAtEnd();
    // The only other word with this prefix is the prefix itself, so there is nothing to offer and
    // no list opens.
    EXPECT_TRUE(CompletionCandidates(Control(), "pri").empty());
    CompleteWord(Control());
    EXPECT_FALSE(Send(SCI_AUTOCACTIVE));

    SetText("value = ");  // no word before the caret
    CaretAtEnd();
    EXPECT_EQ(WordPrefixBeforeCaret(Control()), "");
}

TEST_F(SourceCommandsTest, SmartIndentAfterBraceAndOutdentOnClosingBrace) {
    Control().SetIndentMode(kIndentSmart);
    Send(SCI_SETUSETABS, 0);
    Send(SCI_SETTABWIDTH, 4);
    // The line ends in an opening brace, so the new line gets one level more, here four blanks.
    SetText("void f(void) {");
    CaretAtEnd();
    PressEnter();
    EXPECT_EQ(Line(1), "    ");
    EXPECT_EQ(Control().CurrentPosition(), Control().Length()) << "caret after the indentation";
    Type('x');
    // The line "    x" opens no block, so its indentation is carried over unchanged.
    PressEnter();
    EXPECT_EQ(Line(2), "    ");
    // The brace is the first text on its line and therefore moves out one level, from column 4 to
    // 0.
    Type('}');
    EXPECT_EQ(Line(2), "}");

    // A colon at the end of the line opens a level just as a brace does.
    SetText("label:");
    CaretAtEnd();
    PressEnter();
    EXPECT_EQ(Line(1), "    ");
}

TEST_F(SourceCommandsTest, SmartModeOutdentsOnlyABraceThatOpensItsLine) {
    Control().SetIndentMode(kIndentSmart);
    Send(SCI_SETTABWIDTH, 4);
    struct Case {
        const char* before;  // the line up to the caret
        bool tabs;
        const char* after;  // the line once "}" is typed
    };
    // One level is 4 columns: 8 blanks become 4, 2 blanks stop at 0, and two tabs become one. In
    // the other rows text stands before the brace, so the indentation must stay, even where that
    // text is itself a closing brace.
    const Case cases[] = {
        {"        ", false, "    }"},
        {"  ", false, "}"},  // never below column 0
        {"\t\t", true, "\t}"},
        {"    int a[2] = {1, 2", false, "    int a[2] = {1, 2}"},
        {"    if (a) { b();", false, "    if (a) { b();}"},
        {"    }", false, "    }}"},
    };
    for (const Case& c : cases) {
        Send(SCI_SETUSETABS, c.tabs);
        SetText(std::string("{\n") + c.before + "\nnext");
        SetCaret(LinePosition(2) - 1);
        Type('}');
        EXPECT_EQ(Line(1), c.after) << c.before;
        // LinePosition(2) is asked again after typing, because removed indentation moves the start
        // of the next line. The caret has to move left by the same amount.
        EXPECT_EQ(Control().CurrentPosition(), LinePosition(2) - 1)
            << "caret stays behind the brace: " << c.before;
    }
}

TEST_F(SourceCommandsTest, PreviousModeKeepsIndentationAndCrLfIndentsOnce) {
    Control().SetIndentMode(kIndentPrevious);
    Send(SCI_SETUSETABS, 0);
    Send(SCI_SETTABWIDTH, 4);
    // Enter now adds two characters, and the component announces each. Indenting on both would
    // double the two blanks expected below.
    Send(SCI_SETEOLMODE, SC_EOL_CRLF);
    SetText("  if (a) {");
    CaretAtEnd();
    PressEnter();
    EXPECT_EQ(Text(), "  if (a) {\r\n  ");
    // In this mode the brace neither adds a level after "{" nor moves out when typed as "}".
    Type('}');
    EXPECT_EQ(Line(1), "  }");

    Control().SetIndentMode(kIndentNone);
    SetText("    x");
    CaretAtEnd();
    PressEnter();
    EXPECT_EQ(Line(1), "");
}

TEST_F(SourceCommandsTest, NewLinesContinueComments) {
    Control().SetIndentMode(kIndentSmart);
    // The new line takes over the indentation as well as the comment mark, and the caret must land
    // behind both.
    SetText("  // note");
    CaretAtEnd();
    PressEnter();
    EXPECT_EQ(Line(1), "  // ");
    EXPECT_EQ(Control().CurrentPosition(), Control().Length());

    SetText("/* start");
    CaretAtEnd();
    PressEnter();
    EXPECT_EQ(Line(1), " * ");
    // The line " * " has no opening mark of its own, so the continuation must also work from a
    // line that was itself continued.
    PressEnter();
    EXPECT_EQ(Line(2), " * ");

    // A comment closed on the same line is not continued.
    SetText("/* closed */");
    CaretAtEnd();
    PressEnter();
    EXPECT_EQ(Line(1), "");
}

TEST_F(SourceCommandsTest, BookmarksWrapAroundTheDocument) {
    SetText("0\n1\n2\n3\n4\n5\n6\n");
    SetCaret(LinePosition(0));
    ToggleBookmark(Control());
    SetCaret(LinePosition(4));
    ToggleBookmark(Control());
    EXPECT_TRUE(Control().AnyMarker(kBookmarkMarker));

    NextBookmark(Control());
    EXPECT_EQ(Control().CurrentLine(), 0) << "from the last bookmark to the first, on line 1";
    NextBookmark(Control());
    EXPECT_EQ(Control().CurrentLine(), 4);
    PreviousBookmark(Control());
    EXPECT_EQ(Control().CurrentLine(), 0);
    PreviousBookmark(Control());
    EXPECT_EQ(Control().CurrentLine(), 4) << "from the first bookmark to the last";
    SetCaret(LinePosition(2));
    NextBookmark(Control());
    EXPECT_EQ(Control().CurrentLine(), 4);

    ToggleBookmark(Control());
    EXPECT_FALSE(Control().LineHasMarker(4, kBookmarkMarker));
    ClearAllBookmarks(Control());
    EXPECT_FALSE(Control().AnyMarker(kBookmarkMarker));
}

TEST_F(SourceCommandsTest, GoToLineAcceptsOneToLineCountPlusOne) {
    SetText("a\nb\nc");  // three lines
    // Numbers count from 1 while CurrentLine counts from 0. With three lines, "4" is still
    // accepted and goes to the last line, and a leading blank is skipped.
    const std::pair<const char*, int> accepted[] = {{"1", 0}, {"3", 2}, {" 2", 1}, {"4", 2}};
    for (auto [text, line] : accepted) {
        SetCaret(0);
        EXPECT_TRUE(GoToLineFromText(Control(), text)) << text;
        EXPECT_EQ(Control().CurrentLine(), line) << text;
    }
    EXPECT_TRUE(Messages().empty());
    // The last text exceeds even a 64-bit integer, so the conversion has to notice the overflow
    // instead of going to a wrapped number.
    for (const char* text : {"0", "-2", "5", "abc", "", "99999999999999999999"}) {
        EXPECT_FALSE(GoToLineFromText(Control(), text)) << text;
    }
    // Each of the six rejected texts gives one message.
    EXPECT_EQ(Messages(), std::vector<std::string>(6, "Invalid Line Number !"));
}

TEST_F(SourceCommandsTest, ZoomStopsAtItsLimitsWithAMessage) {
    // Starting from 0, twenty steps reach the limit exactly. Reaching it gives no message; only
    // the next step, which can't change anything, does.
    for (int i = 0; i < 20; ++i) ZoomIn(Control());
    EXPECT_EQ(Send(SCI_GETZOOM), 20);
    EXPECT_TRUE(Messages().empty());
    ZoomIn(Control());
    EXPECT_EQ(Send(SCI_GETZOOM), 20);
    EXPECT_EQ(Messages(), std::vector<std::string>{"This is the Maximum Zoom Level !"});

    // Removes the message about the maximum, so the checks below see only those from zooming out.
    messages_->Clear();
    // Back to 0 first, so that exactly ten steps lead to the lower limit of -10.
    ZoomDefault(Control());
    for (int i = 0; i < 10; ++i) ZoomOut(Control());
    EXPECT_EQ(Send(SCI_GETZOOM), -10);
    EXPECT_TRUE(Messages().empty());
    ZoomOut(Control());
    EXPECT_EQ(Send(SCI_GETZOOM), -10);
    EXPECT_EQ(Messages(), std::vector<std::string>{"This is the minimum Zoom Level !"});
}

TEST_F(SourceCommandsTest, MatchBraceSelectsThePartner) {
    SetText("f(a[1]);");
    // The brace behind the caret is taken: "(" is at 1 and its partner ")" at 6, with the inner
    // "[1]" passed over.
    SetCaret(1);
    MatchBrace(Control());
    EXPECT_EQ(Control().Selection(), std::make_pair(6, 7));
    // The character at 7 is ";", so the brace before the caret is tried, and its partner is at
    // 1-2.
    SetCaret(7);  // after ")"
    MatchBrace(Control());
    EXPECT_EQ(Control().Selection(), std::make_pair(1, 2));
    // Neither side of the caret has a brace, and the selection stays as it was.
    SetCaret(0);
    MatchBrace(Control());
    EXPECT_EQ(Control().Selection(), std::make_pair(0, 0));
}

TEST_F(SourceCommandsTest, CaretPositionTextCountsFromOneWithTabWidths) {
    Send(SCI_SETTABWIDTH, 4);
    SetText("a\n\tb\n");
    SetCaret(0);
    EXPECT_EQ(CaretPositionText(Control()), "Ln    1, Col    1");
    // The tab fills columns 1 to 4 and "b" stands in 5, so the caret behind it is in column 6,
    // although it is only two characters into the line.
    SetCaret(LinePosition(1) + 2);
    EXPECT_EQ(CaretPositionText(Control()), "Ln    2, Col    6");
}

TEST_F(SourceCommandsTest, LineEndConversionAndViewToggles) {
    SetText("a\r\nb\r\n");
    // Converts the existing text and sets the mode for new lines too; doing only one of the two
    // would leave mixed line ends after the next Enter.
    ConvertLineEnds(Control(), SC_EOL_LF);
    EXPECT_EQ(Text(), "a\nb\n");
    EXPECT_EQ(LineEndMode(Control()), SC_EOL_LF);
    ConvertLineEnds(Control(), SC_EOL_CRLF);
    EXPECT_EQ(Text(), "a\r\nb\r\n");

    // Read first and compared afterwards, so the test doesn't depend on the initial setting.
    const bool eol = LineEndsShown(Control());
    ToggleLineEndView(Control());
    EXPECT_NE(LineEndsShown(Control()), eol);
    // A nonzero view mode other than 1 also counts as shown. The first toggle therefore goes to 0,
    // and the second gives 1, not the former 2.
    Send(SCI_SETVIEWWS, 2);
    ToggleWhitespaceView(Control());
    EXPECT_FALSE(WhitespaceShown(Control()));
    ToggleWhitespaceView(Control());
    EXPECT_EQ(Send(SCI_GETVIEWWS), 1);
}

TEST_F(SourceCommandsTest, DebuggerLineMarkerIsShownAndCleared) {
    SetText("0\n1\n2\n3\n");
    ShowLine(Control(), 3, kDebugLineMarker);
    EXPECT_EQ(Control().CurrentLine(), 2);
    EXPECT_TRUE(Control().LineHasMarker(2, kDebugLineMarker));
    ClearDebugLine(Control(), 3);
    EXPECT_FALSE(Control().LineHasMarker(2, kDebugLineMarker));
    // A marker of -1 moves the caret without marking the line.
    ShowLine(Control(), 1, -1);
    EXPECT_EQ(Control().CurrentLine(), 0);
    EXPECT_FALSE(Control().AnyMarker(kDebugLineMarker));
}

}  // namespace
}  // namespace corvane
