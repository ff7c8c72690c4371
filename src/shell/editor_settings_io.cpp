#include "shell/editor_settings_io.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <vector>

#include "editor/preferences_model.h"

namespace corvane {

namespace {

constexpr const char* S = kSettingsSection;

struct FlagOption {
    const char* entry;
    bool CEditorSettings::*field;
    bool defaultValue;
};

const FlagOption kFlagOptions[] = {
    {"m_bCaretLineHighLight", &CEditorSettings::caretLineHighLight, true},
    {"m_bEnableMarginWarning", &CEditorSettings::enableMarginWarning, false},
    {"m_bIndentationGuides", &CEditorSettings::indentationGuides, true},
    {"m_bSyntaxHighLight", &CEditorSettings::syntaxHighLight, true},
    {"m_bUseTab", &CEditorSettings::useTab, true},
    {"m_bViewBookMarkMargin", &CEditorSettings::viewBookMarkMargin, true},
    {"m_bViewEOL", &CEditorSettings::viewEOL, false},
    {"m_bViewFold", &CEditorSettings::viewFold, true},
    {"m_bViewHScrollBar", &CEditorSettings::viewHScrollBar, true},
    {"m_bViewLineNumber", &CEditorSettings::viewLineNumber, false},
    {"m_bViewTabSpace", &CEditorSettings::viewTabSpace, false},
    {"m_bViewVScrollBar", &CEditorSettings::viewVScrollBar, true},
};

struct IntOption {
    const char* entry;
    int CEditorSettings::*field;
    int defaultValue;
};

const IntOption kIntOptions[] = {
    {"m_iRightMarginPos", &CEditorSettings::rightMarginPos, 100},
    {"m_iTabWidth", &CEditorSettings::tabWidth, 4},
    {"m_intIndentMode", &CEditorSettings::indentMode, 2},
};

struct ColourOption {
    const char* entry;
    Colour CEditorSettings::*field;
    Colour defaultValue;
};

const ColourOption kColourOptions[] = {
    {"m_clrCaretLineColor", &CEditorSettings::caretLineColor, 0xEEFFFF},
    {"m_clrSelBack", &CEditorSettings::selBack, 0xBD7173},
    {"m_clrSelFore", &CEditorSettings::selFore, 0xFFFFFF},
};

// One stored style group: read into `styles`, and for the identifier group
// also spread to further styles; written from styles.front().
struct StyleGroup {
    const char* name;
    std::vector<int> styles;
    EditorStyle defaults;
    bool coloursOnly = false;
    std::vector<int> alsoFont;     // further styles taking font, size and attributes
    std::vector<int> alsoColours;  // further styles taking both colours
    // Missing entries keep what this style holds by now instead of defaults.
    std::optional<int> defaultsFromStyle;
};

EditorStyle Defaults(bool bold, Colour fore, Colour back) {
    EditorStyle s;
    s.bold = bold;
    s.foreColour = fore;
    s.backColour = back;
    return s;
}

const std::vector<StyleGroup>& StyleGroups() {
    static const std::vector<StyleGroup> groups = {
        {"SCE_C_COMMENT", {1, 2, 3, 15}, Defaults(false, 0x397139, 0xFFFFFF)},
        {"SCE_C_NUMBER", {4}, Defaults(false, 0x0000FF, 0xFFFFFF)},
        {"SCE_C_WORD", {5}, Defaults(false, 0xFF0000, 0xFFFFFF)},
        {"SCE_C_STRING", {6}, Defaults(false, 0x0014C8, 0xFFFFFF)},
        {"SCE_C_CHARACTER", {7}, Defaults(false, 0x000000, 0xFFFFFF)},
        {"SCE_C_PREPROCESSOR", {9}, Defaults(false, 0x007F7F, 0xFFFFFF)},
        {"SCE_C_STRINGEOL", {12}, Defaults(false, 0x000000, 0x3E22D8), true},
        {"SCE_C_COMMENTDOCKEYWORDERROR", {18}, Defaults(false, 0x00FFFF, 0x5A35CA)},
        {"STYLE_LINENUMBER", {33}, Defaults(false, 0xBD7173, 0xEFEFEF)},
        {"STYLE_BRACELIGHT", {34}, Defaults(true, 0xFF0000, 0xEFEFEF)},
        {"STYLE_BRACEBAD", {35}, Defaults(true, 0x000000, 0x0000FF)},
        // Read last: its copies overwrite the font and attributes of style 12.
        {"SCE_C_IDENTIFIER",
         {11},
         Defaults(false, 0x000000, 0xFFFFFF),
         false,
         {8, 10, 12, 13, 14, 16},
         {8, 10, 13, 14, 16}},
        // After the identifier group, whose colours it replaces once stored.
        {"SCE_C_OPERATOR", {10}, {}, true, {}, {}, 10},
    };
    return groups;
}

std::string Entry(const StyleGroup& g, const char* suffix) {
    return std::string(g.name) + suffix;
}

// Reads a colour into value; false when the entry exists but holds no
// colour (value keeps the default then, as for a missing entry).
bool ReadColour(SettingsStore& store, const std::string& entry, Colour& value) {
    return store.GetColour(S, entry, value) || !store.Read(S, entry);
}

// A name no font can have: blank, or holding control characters.
bool IsFontName(const std::string& name) {
    return name.find_first_not_of(' ') != std::string::npos &&
           std::none_of(name.begin(), name.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

EditorStyle ReadGroup(SettingsStore& store, const StyleGroup& g, const EditorStyle& defaults) {
    EditorStyle s = defaults;
    const bool foreRead = ReadColour(store, Entry(g, "_m_ForeColor"), s.foreColour);
    const bool backRead = ReadColour(store, Entry(g, "_m_BackColor"), s.backColour);
    // A bad value must not leave the text invisible.
    if ((!foreRead || !backRead) && s.foreColour == s.backColour) {
        s.foreColour = defaults.foreColour;
        s.backColour = defaults.backColour;
    }
    if (g.coloursOnly) return s;
    s.bold = store.GetInt(S, Entry(g, "_m_bBold"), s.bold) != 0;
    s.italic = store.GetInt(S, Entry(g, "_m_bItalic"), s.italic) != 0;
    s.underline = store.GetInt(S, Entry(g, "_m_bUnderLine"), s.underline) != 0;
    s.size = store.GetInt(S, Entry(g, "_m_iFontSize"), s.size);
    const std::string name = store.GetText(S, Entry(g, "_m_strFontName"), s.fontName);
    if (IsFontName(name)) s.fontName = name;
    return s;
}

void CopyFont(const EditorStyle& from, EditorStyle& to) {
    to.fontName = from.fontName;
    to.size = from.size;
    to.bold = from.bold;
    to.italic = from.italic;
    to.underline = from.underline;
}

void CopyColours(const EditorStyle& from, EditorStyle& to) {
    to.foreColour = from.foreColour;
    to.backColour = from.backColour;
}

void SpreadGroup(const StyleGroup& g, const EditorStyle& read, CEditorSettings& editor) {
    for (int n : g.styles) {
        if (g.coloursOnly)
            CopyColours(read, editor.styles[n]);
        else
            editor.styles[n] = read;
    }
    for (int n : g.alsoFont) CopyFont(read, editor.styles[n]);
    for (int n : g.alsoColours) CopyColours(read, editor.styles[n]);
}

void WriteGroup(SettingsStore& store, const StyleGroup& g, const EditorStyle& s) {
    if (!g.coloursOnly) {
        store.PutInt(S, Entry(g, "_m_bBold"), s.bold);
        store.PutInt(S, Entry(g, "_m_bItalic"), s.italic);
        store.PutInt(S, Entry(g, "_m_bUnderLine"), s.underline);
        store.PutInt(S, Entry(g, "_m_iFontSize"), s.size);
        store.PutText(S, Entry(g, "_m_strFontName"), s.fontName);
    }
    store.PutColour(S, Entry(g, "_m_ForeColor"), s.foreColour);
    store.PutColour(S, Entry(g, "_m_BackColor"), s.backColour);
}

}  // namespace

void LoadEditorSettings(SettingsStore& store, CEditorSettings& editor) {
    for (const auto& o : kFlagOptions)
        editor.*o.field = store.GetInt(S, o.entry, o.defaultValue ? 1 : 0) != 0;
    for (const auto& o : kIntOptions) editor.*o.field = store.GetInt(S, o.entry, o.defaultValue);
    editor.tabWidth = KeepTabWidth(editor.tabWidth);
    for (const auto& o : kColourOptions) {
        Colour c = o.defaultValue;
        store.GetColour(S, o.entry, c);
        editor.*o.field = c;
    }
    for (const auto& g : StyleGroups()) {
        const EditorStyle& defaults =
            g.defaultsFromStyle ? editor.styles[*g.defaultsFromStyle] : g.defaults;
        SpreadGroup(g, ReadGroup(store, g, defaults), editor);
    }
}

void SaveEditorSettings(SettingsStore& store, const CEditorSettings& editor) {
    for (const auto& o : kFlagOptions) store.PutInt(S, o.entry, editor.*o.field ? 1 : 0);
    for (const auto& o : kIntOptions) store.PutInt(S, o.entry, editor.*o.field);
    for (const auto& o : kColourOptions) store.PutColour(S, o.entry, editor.*o.field);
    for (const auto& g : StyleGroups()) WriteGroup(store, g, editor.styles[g.styles.front()]);
}

}  // namespace corvane
