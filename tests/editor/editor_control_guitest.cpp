// The component binding against the real editing component.
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <map>

#include "editor/apply_editor_settings.h"
#include "editor_fixture.h"
#include "support/gui_wait.h"
#include "support/test_environment.h"

namespace corvane {
namespace {

using namespace sci;

class EditorControlTest : public test::EditorFixture {
  protected:
    std::string WriteAndLoad(const std::string& bytes) {
        const std::string path = dir_ / "file.c";
        test::WriteFileBytes(path, bytes);
        EXPECT_TRUE(Control().DocumentLoad(path));
        return path;
    }
    void ConfigureAsC() {
        bool pending = true;
        ApplyEditorSettings(Control(), settings_, kCppDocument, pending);
    }
    bool LineVisible(int line) { return Send(SCI_GETLINEVISIBLE, line) != 0; }

    test::TempDir dir_;
    CEditorSettings settings_;
};

TEST_F(EditorControlTest, LineEndModeFollowsTheFileAndNewLinesMatchIt) {
    struct Case {
        const char* name;
        std::string text;
        int mode;
    };
    const Case cases[] = {
        {"empty file", "", SC_EOL_LF},
        {"LF file with an empty first line", "\nint a;\nint b;\n", SC_EOL_LF},
        {"one line without end", "int main(void);", SC_EOL_LF},
        {"one LF line", "int a;\n", SC_EOL_LF},
        {"LF lines", "a\nb\nc\n", SC_EOL_LF},
        {"CR LF lines", "a\r\nb\r\nc\r\n", SC_EOL_CRLF},
        {"one CR LF line", "int a;\r\n", SC_EOL_CRLF},
        {"CR LF file with an empty first line", "\r\na\r\n", SC_EOL_CRLF},
        {"CR lines", "a\rb\rc\rd\r", SC_EOL_CR},
        {"tie between LF and CR LF", "a\nb\r\nc\r\nd\n", SC_EOL_CRLF},
        {"LF majority", "a\nb\nc\r\nd", SC_EOL_LF},
    };
    const std::map<int, std::string> lineEnd = {
        {SC_EOL_LF, "\n"}, {SC_EOL_CRLF, "\r\n"}, {SC_EOL_CR, "\r"}};
    for (const Case& c : cases) {
        Send(SCI_SETEOLMODE, SC_EOL_CR);  // something the detection must replace
        WriteAndLoad(c.text);
        EXPECT_EQ(Send(SCI_GETEOLMODE), c.mode) << c.name;
        EXPECT_EQ(Text(), c.text) << c.name;
        // Enter at the end adds the line end the file already uses.
        SetCaret(Control().Length());
        Send(SCI_NEWLINE);
        EXPECT_EQ(Text(), c.text + lineEnd.at(c.mode)) << c.name;
    }
}

// Bytes of every value, with line ends of all kinds and a CR LF split across
// the first chunk border.
std::string LargeMixedContent() {
    std::string bytes;
    for (int i = 0; bytes.size() < 3 * kTransferChunk + 777; ++i) {
        bytes += "line " + std::to_string(i) + (i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\n" : "\r");
        bytes += static_cast<char>(i % 256);
    }
    bytes.replace(kTransferChunk - 1, 2, "\r\n");
    return bytes;
}

TEST_F(EditorControlTest, FileLargerThanAChunkRoundTripsByteForByte) {
    const std::string bytes = LargeMixedContent();
    WriteAndLoad(bytes);
    EXPECT_EQ(Control().Length(), static_cast<int>(bytes.size()));
    EXPECT_FALSE(Control().IsModified());
    EXPECT_EQ(Send(SCI_CANUNDO), 0) << "loading is not an undoable edit";
    EXPECT_EQ(Send(SCI_GETMODEVENTMASK), 0x3FFFFF) << "notifications are back after loading";

    const std::string copy = dir_ / "copy.c";
    ASSERT_TRUE(Control().DocumentSave(copy));
    EXPECT_EQ(test::ReadFileBytes(copy), bytes);
}

TEST_F(EditorControlTest, SavingThroughASymbolicLinkWritesTheFileItNames) {
    const std::string target = WriteAndLoad("int a;\n");
    const std::string link = dir_ / "link.c";
    std::filesystem::create_symlink(target, link);
    SetText("int b;\n");
    ASSERT_TRUE(Control().DocumentSave(link));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(test::ReadFileBytes(target), "int b;\n");
}

TEST_F(EditorControlTest, UnopenableFileLeavesTheDocumentAlone) {
    SetText("kept text");
    EXPECT_FALSE(Control().DocumentLoad(dir_ / "missing.c"));
    EXPECT_FALSE(Control().DocumentLoad(dir_.path().string()));  // a folder
    EXPECT_EQ(Text(), "kept text");
}

TEST_F(EditorControlTest, ModifiedFollowsTheSavePoint) {
    const std::string path = WriteAndLoad("int a;\n");
    EXPECT_FALSE(Control().IsModified());
    Control().SendText(SCI_INSERTTEXT, 0, "x");
    EXPECT_TRUE(Control().IsModified());
    Send(SCI_UNDO);
    EXPECT_FALSE(Control().IsModified());
    Control().SendText(SCI_INSERTTEXT, 0, "y");
    ASSERT_TRUE(Control().DocumentSave(path));
    EXPECT_FALSE(Control().IsModified());
    EXPECT_EQ(test::ReadFileBytes(path), "yint a;\n");
}

TEST_F(EditorControlTest, FailedSaveKeepsTheOldFileAndTheChanges) {
    const std::string path = WriteAndLoad("old contents\n");
    const std::string big(400000, 'x');
    SetText(big);
    ASSERT_TRUE(Control().IsModified());

    EXPECT_FALSE(Control().DocumentSave(dir_ / "no-such-folder/file.c"));

    // A write that fails part-way (the file size limit stands in for a full
    // disk; it holds for every user).
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved = Control().DocumentSave(path);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(saved);
    EXPECT_EQ(test::ReadFileBytes(path), "old contents\n");
    EXPECT_TRUE(Control().IsModified());
    int files = 0;
    for ([[maybe_unused]] auto& entry : std::filesystem::directory_iterator(dir_.path())) ++files;
    EXPECT_EQ(files, 1) << "the temporary file is removed";
}

constexpr const char* kTwoFunctions =
    "int f(void) {\n"  // 0 header
    "    if (a) {\n"   // 1 nested header
    "        b();\n"   // 2
    "    }\n"          // 3
    "}\n"              // 4
    "int g(void) {\n"  // 5 header
    "    return 0;\n"  // 6
    "}\n";             // 7

TEST_F(EditorControlTest, ShiftCtrlClickInTheFoldMarginFoldsAndUnfoldsAll) {
    ConfigureAsC();
    SetText(kTwoFunctions);
    Send(SCI_COLOURISE, 0, -1);
    ASSERT_TRUE(Send(SCI_GETFOLDLEVEL, 0) & SC_FOLDLEVELHEADERFLAG);

    Control().MarginClick(LinePosition(3), SCMOD_SHIFT | SCMOD_CTRL);
    for (int line : {1, 2, 3, 4, 6, 7}) EXPECT_FALSE(LineVisible(line)) << line;
    EXPECT_TRUE(LineVisible(0));
    EXPECT_TRUE(LineVisible(5));
    EXPECT_FALSE(Send(SCI_GETFOLDEXPANDED, 0));

    Control().MarginClick(LinePosition(0), SCMOD_SHIFT | SCMOD_CTRL);
    for (int line = 0; line < 8; ++line) EXPECT_TRUE(LineVisible(line)) << line;
    EXPECT_TRUE(Send(SCI_GETFOLDEXPANDED, 0));
}

TEST_F(EditorControlTest, MarginClicksToggleAndExpandOneBlock) {
    ConfigureAsC();
    SetText(kTwoFunctions);
    Send(SCI_COLOURISE, 0, -1);

    EditorNotification click;
    click.code = SCN_MARGINCLICK;
    click.margin = kFoldMargin;
    click.position = LinePosition(0);
    Control().HandleNotification(click);  // plain click: toggle
    EXPECT_FALSE(LineVisible(2));
    EXPECT_TRUE(LineVisible(6));

    click.modifiers = SCMOD_SHIFT;  // expand everything below
    Control().HandleNotification(click);
    for (int line = 1; line < 5; ++line) EXPECT_TRUE(LineVisible(line)) << line;

    click.margin = kSymbolMargin;  // other margins do not fold
    click.modifiers = 0;
    Control().HandleNotification(click);
    EXPECT_TRUE(LineVisible(2));
}

TEST_F(EditorControlTest, RemovingAFoldedHeaderShowsItsLines) {
    ConfigureAsC();
    SetText("int f(void) {\n    a();\n    b();\n}\nint x;\n");
    Send(SCI_COLOURISE, 0, -1);
    Send(SCI_TOGGLEFOLD, 0);
    ASSERT_FALSE(LineVisible(1));

    const int brace = static_cast<int>(std::string("int f(void) ").size());
    Send(SCI_SETTARGETSTART, brace);
    Send(SCI_SETTARGETEND, brace + 1);
    Control().SendText(SCI_REPLACETARGET, 0, "");
    Send(SCI_COLOURISE, 0, -1);

    EXPECT_FALSE(Send(SCI_GETFOLDLEVEL, 0) & SC_FOLDLEVELHEADERFLAG);
    for (int line = 0; line < 5; ++line) EXPECT_TRUE(LineVisible(line)) << line;
}

TEST_F(EditorControlTest, FirstConfigurationSetsMarginsAndFoldSymbols) {
    Control().FirstConfiguration(true);
    EXPECT_EQ(Send(SCI_GETMARGINWIDTHN, kLineNumberMargin), kLineNumberMarginWidth);
    EXPECT_EQ(Send(SCI_GETMARGINTYPEN, kLineNumberMargin), SC_MARGIN_NUMBER);
    EXPECT_EQ(static_cast<uint32_t>(Send(SCI_GETMARGINMASKN, kSymbolMargin)), 0x01FFFFFFu);
    EXPECT_EQ(static_cast<uint32_t>(Send(SCI_GETMARGINMASKN, kFoldMargin)), 0xFE000000u);
    EXPECT_TRUE(Send(SCI_GETMARGINSENSITIVEN, kFoldMargin));
    EXPECT_FALSE(Send(SCI_GETMARGINSENSITIVEN, kSymbolMargin));
    constexpr unsigned kMarkerSymbolDefined = 2529;
    EXPECT_EQ(Send(kMarkerSymbolDefined, SC_MARKNUM_FOLDEROPEN), SC_MARK_BOXMINUS);
    EXPECT_EQ(Send(kMarkerSymbolDefined, SC_MARKNUM_FOLDERMIDTAIL), SC_MARK_TCORNER);
    EXPECT_EQ(Send(kMarkerSymbolDefined, kBookmarkMarker), SC_MARK_ROUNDRECT);
    EXPECT_EQ(Send(kMarkerSymbolDefined, kDebugLineMarker), SC_MARK_ARROW);
    EXPECT_EQ(Send(SCI_INDICGETSTYLE, 2), INDIC_DIAGONAL);

    Control().FirstConfiguration(false);
    EXPECT_EQ(Send(SCI_GETMARGINWIDTHN, kLineNumberMargin), 0);
}

TEST_F(EditorControlTest, AJumpToTheEndOfALargeFileLeavesTheColouringForIdleTime) {
    ConfigureAsC();
    std::string text;
    for (int i = 0; i < 200000; ++i) text += "int v" + std::to_string(i) + "; /* c */\n";
    WriteAndLoad(text);
    window_->Update();
    const int lines = Control().LineCount();
    constexpr unsigned SCI_DOCUMENTEND = 2318;  // Ctrl+End
    Send(SCI_DOCUMENTEND);
    window_->Update();
    // The lexer colours at most a limited number of lines per step; the
    // window is painted at the end before the text up to it is coloured.
    EXPECT_LT(Send(SCI_GETENDSTYLED), LinePosition(lines / 2));
    EXPECT_TRUE(test::PumpUntil([&] { return Send(SCI_GETENDSTYLED) >= Control().Length(); },
                                "the whole text coloured while idle"));
    EXPECT_EQ(Send(SCI_GETSTYLEAT, LinePosition(lines - 2)), 5) << "int is a keyword";
}

TEST_F(EditorControlTest, SelectedTextAndQueries) {
    SetText("alpha\n\tbeta\n");
    Select(6, 11);
    EXPECT_EQ(Control().SelectedText(), "\tbeta");
    SetCaret(8);
    EXPECT_EQ(Control().CurrentLine(), 1);
    EXPECT_EQ(Control().CurrentColumnInBytes(), 2);
    EXPECT_EQ(Control().DisplayColumn(), 10) << "the tab counts as 8 columns";
    SetCaret(3);
    EXPECT_EQ(Control().SelectedText(), "");
}

}  // namespace
}  // namespace corvane
