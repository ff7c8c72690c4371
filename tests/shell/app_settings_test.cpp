/*
 * Checks how the application and editor settings are loaded from a settings store and saved back,
 * using a store held in memory. The date and the install folder are passed in, which keeps the
 * defaults that depend on them fixed. Style entries are stored by group: loading spreads a group
 * over several entries of the style table, and saving takes the values from the group's first
 * style. The tests put entries in, load, and in some cases change the result, save it and load
 * again.
 */
#include "shell/app_settings.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

// The day of the year counts from zero: 31 + 28 + 10 makes this the 69th day, so 68.
const LocalDate kMarch10{126, 68, 2};

struct Loaded {
    AppSettings app;
    CEditorSettings editor;
};

Loaded Load(SettingsStore& store, const std::string& installDir = "/opt/corvane/") {
    Loaded l;
    LoadSettings(store, kMarch10, installDir, l.app, l.editor);
    return l;
}

TEST(LoadSettings, CleanStoreGivesDefaultsAndWritesNothing) {
    MemorySettingsStore store;
    Loaded l = Load(store);
    // Looked at right after loading, so defaults are only handed out and not written back to the
    // store.
    EXPECT_EQ(store.WriteCount(), 0u);

    EXPECT_TRUE(l.app.showStartPage);
    EXPECT_TRUE(l.app.parsingForClassView);
    EXPECT_EQ(l.app.theme, 2);
    EXPECT_EQ(l.app.lastNewProjectPath, "/opt/corvane/");
    EXPECT_EQ(l.app.donotAlarmVersion, 240);
    EXPECT_EQ(l.app.lastCFMonth, 0);
    // The default day lies eight days before the date passed in, here 60.
    EXPECT_EQ(l.app.lastUpdwatchDay, 68 - 8);
    EXPECT_EQ(l.app.lastUpdwatchYear, 126);
    EXPECT_FALSE(l.app.writeBuildLog);

    EXPECT_FALSE(l.editor.viewLineNumber);
    EXPECT_EQ(l.editor.tabWidth, 4);
    EXPECT_EQ(l.editor.indentMode, 2);
    EXPECT_EQ(l.editor.rightMarginPos, 100);
    EXPECT_EQ(l.editor.caretLineColor, 0xEEFFFFu);
    EXPECT_EQ(l.editor.selBack, 0xBD7173u);
    // The default font holds for the whole table, including styles that belong to no group.
    for (const auto& style : l.editor.styles) {
        EXPECT_EQ(style.fontName, "Fixedsys");
        EXPECT_EQ(style.size, 10);
    }
}

TEST(LoadSettings, StyleGroupsSpreadOverTheStyleTable) {
    MemorySettingsStore store;
    Loaded l = Load(store);
    const auto& s = l.editor.styles;
    // One comment entry fills four styles, and they are not all neighbours: 15 belongs to the
    // group as well.
    for (int n : {1, 2, 3, 15}) EXPECT_EQ(s[n].foreColour, 0x397139u) << n;
    EXPECT_EQ(s[4].foreColour, 0x0000FFu);
    EXPECT_EQ(s[5].foreColour, 0xFF0000u);
    EXPECT_EQ(s[6].foreColour, 0x0014C8u);
    EXPECT_EQ(s[9].foreColour, 0x007F7Fu);
    EXPECT_EQ(s[12].backColour, 0x3E22D8u);
    EXPECT_EQ(s[18].backColour, 0x5A35CAu);
    EXPECT_EQ(s[18].foreColour, 0x00FFFFu);
    EXPECT_EQ(s[33].backColour, 0xEFEFEFu);
    EXPECT_TRUE(s[34].bold);
    EXPECT_TRUE(s[35].bold);
    EXPECT_EQ(s[35].backColour, 0x0000FFu);
    // Styles no group fills keep the construction defaults.
    for (int n : {0, 17, 19, 32, 36, 37, 38}) EXPECT_EQ(s[n], EditorStyle{}) << n;
}

// Style 12 is fed by two groups. Its font name, size and italic come from the identifier entries,
// its colours from the STRINGEOL entries. Here that gives Courier 14 with the stored foreground
// 0x00AA00 and the default background 0x3E22D8.
TEST(LoadSettings, IdentifierGroupSpreadsFontToStyle12ButNotItsColours) {
    MemorySettingsStore store;
    store.PutText("Settings", "SCE_C_IDENTIFIER_m_strFontName", "Courier");
    store.PutInt("Settings", "SCE_C_IDENTIFIER_m_iFontSize", 14);
    store.PutInt("Settings", "SCE_C_IDENTIFIER_m_bItalic", 1);
    store.PutColour("Settings", "SCE_C_IDENTIFIER_m_ForeColor", 0x123456);
    store.PutColour("Settings", "SCE_C_STRINGEOL_m_ForeColor", 0x00AA00);
    Loaded l = Load(store);
    const auto& s = l.editor.styles;
    for (int n : {8, 10, 11, 12, 13, 14, 16}) {
        EXPECT_EQ(s[n].fontName, "Courier") << n;
        EXPECT_EQ(s[n].size, 14) << n;
        EXPECT_TRUE(s[n].italic) << n;
    }
    for (int n : {8, 10, 11, 13, 14, 16}) EXPECT_EQ(s[n].foreColour, 0x123456u) << n;
    EXPECT_EQ(s[12].foreColour, 0x00AA00u);
    EXPECT_EQ(s[12].backColour, 0x3E22D8u);
}

// Zero is a real colour and must not be taken for a missing entry. If it were, styles 1 and 15
// would show the comment default 0x397139.
TEST(LoadSettings, StoredBlackColourStaysBlack) {
    MemorySettingsStore store;
    store.PutColour("Settings", "SCE_C_COMMENT_m_ForeColor", 0);
    store.PutColour("Settings", "m_clrSelFore", 0);
    Loaded l = Load(store);
    EXPECT_EQ(l.editor.styles[1].foreColour, 0u);
    EXPECT_EQ(l.editor.styles[15].foreColour, 0u);
    EXPECT_EQ(l.editor.selFore, 0u);
}

TEST(LoadSettings, NamesMatchWithoutCaseAndBadNumbersTakeDefaults) {
    MemorySettingsStore store;
    // Section and entry are both spelt in another case than the one used for saving, yet the 8 is
    // found. The two entries below exist but hold no number, so they count as missing and give 100
    // and 2.
    store.Write("SETTINGS", "m_itabwidth", "8");
    store.Write("Settings", "m_iRightMarginPos", "wide");
    store.Write("Settings", "Theme", "");
    Loaded l = Load(store);
    EXPECT_EQ(l.editor.tabWidth, 8);
    EXPECT_EQ(l.editor.rightMarginPos, 100);
    EXPECT_EQ(l.app.theme, 2);
}

TEST(LoadSettings, DateDefaultsFollowTheInjectedDate) {
    MemorySettingsStore store;
    AppSettings app;
    CEditorSettings editor;
    LoadSettings(store, LocalDate{127, 3, 0}, "/x/", app, editor);
    // The eight days are simply subtracted, 3 - 8 = -5, and the year stays as passed in.
    EXPECT_EQ(app.lastUpdwatchDay, -5);
    EXPECT_EQ(app.lastUpdwatchYear, 127);
}

TEST(SaveSettings, WritesFirstStyleOfEachGroupAndWhatPreferencesEdit) {
    MemorySettingsStore store;
    Loaded l = Load(store);
    // This change is lost on purpose: the group is saved from style 1, so the stored colour is
    // still 0x397139, while the size set on style 1 does arrive.
    l.editor.styles[2].foreColour = 0x111111;  // a later style of the comment group
    l.editor.styles[1].size = 12;
    l.app.showStartPage = false;
    l.app.theme = 3;
    SaveSettings(store, l.app, l.editor);

    // Starts with a value outside the colour range, so the comparison can't pass unless the store
    // filled it in.
    Colour c = 0xFFFFFFFF;
    ASSERT_TRUE(store.GetColour("Settings", "SCE_C_COMMENT_m_ForeColor", c));
    EXPECT_EQ(c, 0x397139u);
    EXPECT_EQ(store.GetInt("Settings", "SCE_C_COMMENT_m_iFontSize", 0), 12);
    EXPECT_EQ(store.GetInt("Settings", "ShowStartPage", 1), 0);
    // The theme was changed to 3 above and still isn't written, so saving covers only some of the
    // application's settings.
    EXPECT_FALSE(store.Read("Settings", "Theme").has_value());
    EXPECT_FALSE(store.Read("Settings", "LastCFMonth").has_value());
    // This group has no font entry because style 12 takes its font from the identifier group. Only
    // its colours are stored.
    EXPECT_FALSE(store.Read("Settings", "SCE_C_STRINGEOL_m_strFontName").has_value());
    EXPECT_TRUE(store.Read("Settings", "SCE_C_STRINGEOL_m_BackColor").has_value());
}

TEST(SaveSettings, RoundTripsThroughTheStore) {
    MemorySettingsStore store;
    Loaded first = Load(store);
    first.editor.useTab = false;
    first.editor.caretLineColor = 0x010203;
    first.editor.styles[5].bold = true;
    first.editor.styles[33].fontName = "Mono";
    SaveSettings(store, first.app, first.editor);
    Loaded second = Load(store);
    // The whole table can be compared because the styles changed here, 5 and 33, are ones their
    // groups are saved from. A change to style 2 alone would not come back.
    EXPECT_EQ(second.editor.styles, first.editor.styles);
    EXPECT_FALSE(second.editor.useTab);
    EXPECT_EQ(second.editor.caretLineColor, 0x010203u);
}

// A number outside the range moves to the nearer end, so -1 gives 1 and 33 gives 32. This differs
// from text that is no number, which gives the default of 4.
TEST(LoadSettings, TabWidthIsKeptToOneToThirtyTwo) {
    const struct {
        const char* stored;
        int width;
    } cases[] = {{"-1", 1}, {"0", 1}, {"1", 1}, {"8", 8}, {"32", 32}, {"33", 32}, {"100000", 32}};
    for (const auto& c : cases) {
        MemorySettingsStore store;
        store.Write("Settings", "m_iTabWidth", c.stored);
        EXPECT_EQ(Load(store).editor.tabWidth, c.width) << c.stored;
    }
}

// A colour must be a decimal number from 0 to 16777215, which is 0xFFFFFF; one more, a minus sign
// or the 0x form is refused. A font name is refused when it is empty, blank or holds a control
// character, while blanks between words are fine. Fields not named in an expected style keep the
// defaults of EditorStyle, so a refused name is compared with the default font.
TEST(LoadSettings, BadFontNamesAndColoursTakeTheGroupDefault) {
    const struct {
        const char* entry;
        const char* stored;
        int style;
        EditorStyle expected;  // fields compared: name, fore, back
    } cases[] = {
        {"SCE_C_WORD_m_ForeColor", "blue", 5, {.foreColour = 0xFF0000}},
        {"SCE_C_WORD_m_ForeColor", "-1", 5, {.foreColour = 0xFF0000}},
        {"SCE_C_WORD_m_ForeColor", "16777216", 5, {.foreColour = 0xFF0000}},
        {"SCE_C_WORD_m_ForeColor", "16777215", 5, {.foreColour = 0xFFFFFF}},
        {"SCE_C_WORD_m_BackColor", "0x10", 5, {.foreColour = 0xFF0000}},
        {"SCE_C_NUMBER_m_strFontName", "", 4, {.foreColour = 0x0000FF}},
        {"SCE_C_NUMBER_m_strFontName", "   ", 4, {.foreColour = 0x0000FF}},
        {"SCE_C_NUMBER_m_strFontName", "Mono\x01", 4, {.foreColour = 0x0000FF}},
        {"SCE_C_NUMBER_m_strFontName",
         "DejaVu Sans Mono",
         4,
         {.fontName = "DejaVu Sans Mono", .foreColour = 0x0000FF}},
    };
    for (const auto& c : cases) {
        MemorySettingsStore store;
        store.Write("Settings", c.entry, c.stored);
        const Loaded l = Load(store);
        const EditorStyle& s = l.editor.styles[c.style];
        EXPECT_EQ(s.fontName, c.expected.fontName) << c.entry << "=" << c.stored;
        EXPECT_EQ(s.foreColour, c.expected.foreColour) << c.entry << "=" << c.stored;
        EXPECT_EQ(s.backColour, c.expected.backColour) << c.entry << "=" << c.stored;
    }
}

// In the first case "red" falls back to 0x0000FF, which is 255, the very background stored, so the
// background takes its default too. In the second the refused background becomes 0xFFFFFF, equal
// to the stored foreground 16777215, and now the foreground gives way. The third pair is equal as
// well but both values are valid, so neither is touched.
TEST(LoadSettings, BadColourNeverLeavesTextInvisible) {
    const struct {
        const char* fore;
        const char* back;
        Colour shownFore, shownBack;
    } cases[] = {
        // A bad value falls back to its default, which equals the other one.
        {"red", "255", 0x0000FF, 0xFFFFFF},
        {"16777215", "-5", 0x0000FF, 0xFFFFFF},
        // Equal colours stored on purpose are the user's choice.
        {"255", "255", 0x0000FF, 0x0000FF},
    };
    for (const auto& c : cases) {
        MemorySettingsStore store;
        store.Write("Settings", "SCE_C_NUMBER_m_ForeColor", c.fore);
        store.Write("Settings", "SCE_C_NUMBER_m_BackColor", c.back);
        const Loaded l = Load(store);
        EXPECT_EQ(l.editor.styles[4].foreColour, c.shownFore) << c.fore << " on " << c.back;
        EXPECT_EQ(l.editor.styles[4].backColour, c.shownBack) << c.fore << " on " << c.back;
    }
}

TEST(SaveSettings, OperatorColoursSurviveARestart) {
    MemorySettingsStore store;
    Loaded first = Load(store);
    // With nothing stored, the operator style has the same foreground as its neighbour from the
    // identifier group. The test needs this common start to show that the two part after saving.
    EXPECT_EQ(first.editor.styles[10].foreColour, first.editor.styles[11].foreColour);
    first.editor.styles[10].foreColour = 0x00AA00;
    first.editor.styles[10].backColour = 0x101010;
    SaveSettings(store, first.app, first.editor);
    Loaded second = Load(store);
    EXPECT_EQ(second.editor.styles[10].foreColour, 0x00AA00u);
    EXPECT_EQ(second.editor.styles[10].backColour, 0x101010u);
    // The operator's colours are saved under entries of their own, so the identifier styles keep
    // their black.
    EXPECT_EQ(second.editor.styles[11].foreColour, 0x000000u);
}

// Each colour is decided by itself: the foreground has no operator entry and comes from the
// identifier group, while the stored background is used as it is.
TEST(LoadSettings, WithoutStoredOperatorColoursTheOperatorTakesTheIdentifiers) {
    MemorySettingsStore store;
    store.PutColour("Settings", "SCE_C_IDENTIFIER_m_ForeColor", 0x123456);
    store.PutColour("Settings", "SCE_C_OPERATOR_m_BackColor", 0x654321);
    const Loaded l = Load(store);
    const EditorStyle& s = l.editor.styles[10];
    EXPECT_EQ(s.foreColour, 0x123456u);
    EXPECT_EQ(s.backColour, 0x654321u);
}

}  // namespace
}  // namespace corvane
