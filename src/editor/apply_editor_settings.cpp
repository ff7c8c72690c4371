#include "editor/apply_editor_settings.h"

#include "editor/sci.h"

namespace corvane {

using namespace sci;

namespace {

constexpr Colour kBlack = 0x000000;
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kRightMarginColour = 0x0000FF;
constexpr int kCommentStyle = 1;
constexpr int kPreprocessorStyle = 9;

void ApplyStyle(CEditorControl& control, int number, const EditorStyle& style,
                const FontFaceResolver& resolveFont) {
    const std::string face = resolveFont ? resolveFont(style.fontName) : style.fontName;
    control.SendText(SCI_STYLESETFONT, number, face.c_str());
    control.Send(SCI_STYLESETSIZE, number, style.size);
    control.Send(SCI_STYLESETFORE, number, style.foreColour);
    control.Send(SCI_STYLESETBACK, number, style.backColour);
    control.Send(SCI_STYLESETBOLD, number, style.bold);
    control.Send(SCI_STYLESETITALIC, number, style.italic);
    control.Send(SCI_STYLESETUNDERLINE, number, style.underline);
}

void ApplyColouredStyles(CEditorControl& control, const CEditorSettings& settings,
                         DocumentType type, const FontFaceResolver& resolveFont) {
    for (int number = 0; number < kEditorStyleCount; ++number)
        ApplyStyle(control, number, settings.styles[number], resolveFont);
    if (type == kCppDocument) {
        control.SendText(SCI_SETKEYWORDS, 0, settings.cppKeywords.c_str());
    } else if (type == kAsmDocument) {
        control.SendText(SCI_SETKEYWORDS, 0, settings.asmKeywords.c_str());
        ApplyStyle(control, kPreprocessorStyle, settings.styles[kCommentStyle], resolveFont);
    }
}

void ApplyPlainStyles(CEditorControl& control, const CEditorSettings& settings,
                      const FontFaceResolver& resolveFont) {
    for (int number = 1; number < kEditorStyleCount; ++number) {
        EditorStyle plain = settings.styles[number];
        plain.foreColour = kBlack;
        plain.backColour = kWhite;
        plain.bold = plain.italic = plain.underline = false;
        ApplyStyle(control, number, plain, resolveFont);
    }
    control.SendText(SCI_SETKEYWORDS, 0, "");
}

}  // namespace

void ApplyEditorSettings(CEditorControl& control, const CEditorSettings& settings,
                         DocumentType type, bool& firstApplicationPending,
                         const FontFaceResolver& resolveFont) {
    if (firstApplicationPending) control.FirstConfiguration(settings.viewLineNumber);
    control.Send(SCI_SETSELECTIONMODE, SC_SEL_LINES);
    // In that mode every caret move extends the selection until the caret is
    // placed anew; opening a file places it (at line 1), but a new document
    // or a change of preferences would leave the arrow keys selecting. Place
    // it anew here, keeping the selection.
    const intptr_t anchor = control.Send(SCI_GETANCHOR);
    control.Send(SCI_SETSEL, anchor, control.CurrentPosition());
    control.Send(SCI_SETHSCROLLBAR, settings.viewHScrollBar);
    control.Send(SCI_SETVSCROLLBAR, settings.viewVScrollBar);

    control.Send(SCI_SETMARGINWIDTHN, kSymbolMargin,
                 settings.viewBookMarkMargin ? kSymbolMarginWidth : 0);
    control.Send(SCI_SETMARGINWIDTHN, kFoldMargin,
                 settings.viewFold && type == kCppDocument ? kFoldMarginWidth : 0);
    control.Send(SCI_SETUSETABS, settings.useTab);
    control.Send(SCI_SETTABWIDTH, settings.tabWidth);
    control.Send(SCI_SETMARGINWIDTHN, kLineNumberMargin,
                 settings.viewLineNumber ? kLineNumberMarginWidth : 0);
    control.Send(SCI_SETINDENTATIONGUIDES, settings.indentationGuides);
    control.Send(SCI_SETVIEWWS, settings.viewTabSpace);

    if (settings.enableMarginWarning) {
        control.Send(SCI_SETEDGEMODE, EDGE_BACKGROUND);
        control.Send(SCI_SETEDGECOLOUR, kRightMarginColour);
        control.Send(SCI_SETEDGECOLUMN, settings.rightMarginPos);
    } else {
        control.Send(SCI_SETEDGEMODE, EDGE_NONE);
    }

    control.Send(SCI_SETVIEWEOL, settings.viewEOL);
    control.SetIndentMode(settings.indentMode);

    control.Send(SCI_SETSELFORE, 1, settings.selFore);
    control.Send(SCI_SETSELBACK, 1, settings.selBack);
    control.Send(SCI_SETCARETLINEBACK, settings.caretLineColor);
    control.Send(SCI_SETCARETLINEVISIBLE, settings.caretLineHighLight);

    if (type == kCppDocument || type == kAsmDocument) {
        control.Send(SCI_SETLEXER, type == kCppDocument ? SCLEX_CPP : SCLEX_NULL);
        // The component keeps lexer properties with the lexer instance: a
        // lexer chosen after the first configuration starts without them.
        control.SetLexerProperties();
    }

    if (settings.syntaxHighLight)
        ApplyColouredStyles(control, settings, type, resolveFont);
    else
        ApplyPlainStyles(control, settings, resolveFont);
    firstApplicationPending = false;
}

void SetLineNumberMargin(CEditorControl& control, bool shown) {
    const bool isShown = control.Send(SCI_GETMARGINWIDTHN, kLineNumberMargin) > 0;
    if (isShown == shown) return;
    control.Send(SCI_SETMARGINWIDTHN, kLineNumberMargin, shown ? kLineNumberMarginWidth : 0);
}

void ToggleLineNumbers(CEditorSettings& settings, const std::vector<CEditorControl*>& controls) {
    settings.viewLineNumber = !settings.viewLineNumber;
    for (CEditorControl* control : controls) SetLineNumberMargin(*control, settings.viewLineNumber);
}

}  // namespace corvane
