// The editor settings pushed into the real editing component.
#include "editor/apply_editor_settings.h"
#include "editor_fixture.h"
#include "style_queries.h"

namespace corvane {
namespace {

using namespace sci;
using namespace test;
constexpr int kKeywordStyle = 5;

class ApplySettingsTest : public test::EditorFixture {
  protected:
    void Apply(DocumentType type) { ApplyEditorSettings(Control(), settings_, type, pending_); }
    int StyleOfFirstWord(const std::string& text) {
        SetText(text);
        Send(SCI_COLOURISE, 0, -1);
        return static_cast<int>(Send(SCI_GETSTYLEAT, 0));
    }

    CEditorSettings settings_;
    bool pending_ = true;
};

TEST_F(ApplySettingsTest, ColouredStylesAndKeywordsForCSources) {
    settings_.styles[kKeywordStyle].foreColour = 0xFF0000;
    settings_.styles[kKeywordStyle].bold = true;
    settings_.styles[kKeywordStyle].size = 12;
    Apply(kCppDocument);
    EXPECT_FALSE(pending_);
    EXPECT_EQ(Send(SCI_GETLEXER), SCLEX_CPP);
    EXPECT_EQ(Send(kStyleGetFore, kKeywordStyle), 0xFF0000);
    EXPECT_TRUE(Send(kStyleGetBold, kKeywordStyle));
    EXPECT_EQ(Send(kStyleGetSize, kKeywordStyle), 12);
    EXPECT_EQ(StyleOfFirstWord("int x;"), kKeywordStyle);
    EXPECT_EQ(Send(SCI_GETMARGINWIDTHN, kFoldMargin), kFoldMarginWidth);
}

TEST_F(ApplySettingsTest, CodeInInactivePreprocessorBranchesKeepsItsColours) {
    Apply(kCppDocument);
    SetText("#if 0\nint x;\n#endif\n");
    Send(SCI_COLOURISE, 0, -1);
    EXPECT_EQ(Send(SCI_GETSTYLEAT, LinePosition(1)), kKeywordStyle);
}

TEST_F(ApplySettingsTest, WithoutColouringEveryStyleIsBlackOnWhiteAndNoKeywords) {
    for (auto& style : settings_.styles) {
        style.foreColour = 0x123456;
        style.backColour = 0x654321;
        style.italic = style.underline = style.bold = true;
        style.size = 14;
    }
    settings_.syntaxHighLight = false;
    Apply(kCppDocument);
    for (int number = 1; number < kEditorStyleCount; ++number) {
        EXPECT_EQ(Send(kStyleGetFore, number), 0x000000) << number;
        EXPECT_EQ(Send(kStyleGetBack, number), 0xFFFFFF) << number;
        EXPECT_FALSE(Send(kStyleGetBold, number) || Send(kStyleGetItalic, number) ||
                     Send(kStyleGetUnderline, number))
            << number;
        EXPECT_EQ(Send(kStyleGetSize, number), 14) << "sizes are kept, style " << number;
    }
    EXPECT_NE(StyleOfFirstWord("int x;"), kKeywordStyle);
}

TEST_F(ApplySettingsTest, AssemblerGetsItsKeywordsAndCommentLookForPreprocessorLines) {
    settings_.styles[1].foreColour = 0x00AA00;
    settings_.styles[1].italic = true;
    Apply(kAsmDocument);
    EXPECT_EQ(Send(SCI_GETLEXER), SCLEX_NULL);
    EXPECT_EQ(Send(kStyleGetFore, 9), 0x00AA00);
    EXPECT_TRUE(Send(kStyleGetItalic, 9));
}

TEST_F(ApplySettingsTest, FoldMarginOnlyForCSourcesAndOtherMargins) {
    settings_.viewFold = true;
    settings_.viewBookMarkMargin = false;
    settings_.viewLineNumber = true;
    for (DocumentType type : {kAsmDocument, kPlainDocument}) {
        pending_ = true;
        Apply(type);
        EXPECT_EQ(Send(SCI_GETMARGINWIDTHN, kFoldMargin), 0) << type;
    }
    EXPECT_EQ(Send(SCI_GETMARGINWIDTHN, kSymbolMargin), 0);
    EXPECT_EQ(Send(SCI_GETMARGINWIDTHN, kLineNumberMargin), kLineNumberMarginWidth);

    settings_.enableMarginWarning = true;
    settings_.rightMarginPos = 72;
    settings_.indentMode = 1;
    Apply(kCppDocument);
    EXPECT_EQ(Send(SCI_GETEDGEMODE), EDGE_BACKGROUND);
    EXPECT_EQ(Send(2360 /* SCI_GETEDGECOLUMN */), 72);
    EXPECT_EQ(Control().IndentMode(), 1);
    settings_.enableMarginWarning = false;
    Apply(kCppDocument);
    EXPECT_EQ(Send(SCI_GETEDGEMODE), EDGE_NONE);
}

TEST_F(ApplySettingsTest, ArrowKeysDoNotSelectAfterTheSettingsAreApplied) {
    SetText("hello world\nsecond line\n");
    Select(3, 5);
    Apply(kCppDocument);
    EXPECT_EQ(Control().Selection(), std::make_pair(3, 5));
    SetCaret(1);
    Apply(kCppDocument);
    Send(SCI_CHARRIGHT);
    Send(SCI_CHARRIGHT);
    EXPECT_EQ(Control().Selection(), std::make_pair(3, 3));
}

TEST_F(ApplySettingsTest, ToggleLineNumbersSwitchesEveryWindowAndLeavesReadyOnesAlone) {
    CEditorWindow* other = new CEditorWindow(frame_);
    CEditorControl second(*other);
    settings_.viewLineNumber = false;
    Apply(kCppDocument);
    bool pending = true;
    ApplyEditorSettings(second, settings_, kCppDocument, pending);
    Send(SCI_SETMARGINWIDTHN, kLineNumberMargin, 50);  // already shown here

    ToggleLineNumbers(settings_, {&Control(), &second});
    EXPECT_TRUE(settings_.viewLineNumber);
    EXPECT_EQ(Send(SCI_GETMARGINWIDTHN, kLineNumberMargin), 50);
    EXPECT_EQ(second.Send(SCI_GETMARGINWIDTHN, kLineNumberMargin), kLineNumberMarginWidth);

    ToggleLineNumbers(settings_, {&Control(), &second});
    EXPECT_FALSE(settings_.viewLineNumber);
    EXPECT_EQ(Send(SCI_GETMARGINWIDTHN, kLineNumberMargin), 0);
    EXPECT_EQ(second.Send(SCI_GETMARGINWIDTHN, kLineNumberMargin), 0);
}

}  // namespace
}  // namespace corvane
