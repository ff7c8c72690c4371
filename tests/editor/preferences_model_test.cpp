/*
 * Exercises the logic behind the Preferences pages with no window: limiting the tab width, turning
 * captions into a page tree, and editing fonts and colours by item. An item is a list entry that
 * stands for one or more style numbers; Select chooses it and the setters then act on it. The two
 * page models differ in when settings change: FontPageModel holds its edits until WriteBack, while
 * ColourPageModel changes the settings it was built on at once, so those must outlive it. Most
 * style tests start from NumberedStyles, whose values differ per style, so a write to the wrong
 * style shows.
 */
#include "editor/preferences_model.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace corvane {
namespace {

TEST(KeepTabWidth, StaysInsideOneToThirtyTwo) {
    // Both limits are tested from each side: 0 rises to 1 while 1 stays, and 33 drops to 32 while
    // 32 stays.
    const struct {
        int given, kept;
    } cases[] = {{-1, 1}, {0, 1}, {1, 1}, {4, 4}, {32, 32}, {33, 32}, {100000, 32}};
    for (const auto& c : cases) EXPECT_EQ(KeepTabWidth(c.given), c.kept) << c.given;
}

TEST(PageTree, DoubleColonPlacesAPageUnderItsNode) {
    const struct {
        std::vector<std::string> captions;
        // "Font/1/2" is a node named Font under node 1 that shows page 2. Node and page indexes
        // are separate counts: in the second case Build is node 2 but page 1, because Editor has a
        // node and no page. A dash stands for no parent or no page.
        std::vector<std::string> expected;  // name/parent index/page index per node
    } cases[] = {
        {{"General", "Editor", "Editor::Font", "Editor::Color", "Build"},
         {"General/-/0", "Editor/-/1", "Font/1/2", "Color/1/3", "Build/-/4"}},
        // A node named only by its children has no page of its own.
        {{"Editor::Font", "Build"}, {"Editor/-/-", "Font/0/0", "Build/-/1"}},
        // Its own page may still come later.
        {{"Editor::Font", "Editor"}, {"Editor/-/1", "Font/0/0"}},
    };
    auto describe = [](const PageNode& n) {
        auto number = [](const std::optional<int>& v) { return v ? std::to_string(*v) : "-"; };
        return n.name + "/" + number(n.parent) + "/" + number(n.page);
    };
    for (const auto& c : cases) {
        std::vector<std::string> nodes;
        for (const PageNode& n : PageTree(c.captions)) nodes.push_back(describe(n));
        EXPECT_EQ(nodes, c.expected) << c.captions.front();
    }
}

TEST(PageTree, HintNamesTheNode) {
    EXPECT_EQ(ChildHint("Editor"), "Please select a child item of 'Editor'.");
}

// Gives each style values that can be traced back to its number. Style 5 gets size 105, "Face5",
// text colour 0x050001 and background 0x000502; the added 1 and 2 keep the two colours apart even
// for style 0.
CEditorSettings NumberedStyles() {
    CEditorSettings settings;
    for (int n = 0; n < kEditorStyleCount; ++n) {
        settings.styles[n].size = 100 + n;
        settings.styles[n].fontName = "Face" + std::to_string(n);
        settings.styles[n].foreColour = 0x010000 * n + 1;
        settings.styles[n].backColour = 0x000100 * n + 2;
    }
    return settings;
}

TEST(FontPage, ShowsEachItemsFirstStyle) {
    const CEditorSettings settings = NumberedStyles();
    FontPageModel page(settings);
    // Entry i is the style from which item i takes its displayed values. Item 0 reads style 11 and
    // so shows size 111, although it also covers style 0.
    const int firstStyles[] = {11, 33, 1, 5, 4, 7, 6, 9};
    ASSERT_EQ(FontItems().size(), std::size(firstStyles));
    for (size_t i = 0; i < std::size(firstStyles); ++i)
        EXPECT_EQ(page.Item(static_cast<int>(i)).size, 100 + firstStyles[i]) << i;
}

TEST(FontPage, AChangeWritesEveryItemToAllItsStyles) {
    const struct {
        int item;
        std::vector<int> styles;
    } cases[] = {
        {0, {11, 0, 8, 10, 12, 13, 14, 16}},
        {1, {33}},
        {2, {1, 2, 3}},
        {7, {9}},
    };
    for (const auto& c : cases) {
        CEditorSettings settings = NumberedStyles();
        FontPageModel page(settings);
        page.Select(c.item);
        page.SetFontName("Chosen");
        page.SetBold(true);
        page.WriteBack(settings);
        for (int n : c.styles) {
            EXPECT_EQ(settings.styles[n].fontName, "Chosen") << c.item << " style " << n;
            EXPECT_TRUE(settings.styles[n].bold) << c.item << " style " << n;
            // The item is written as a whole, not just the attributes that were set. Styles 1, 2
            // and 3 start with sizes 101, 102 and 103, and after a new name for item 2 all have
            // 101, the size of its first style.
            EXPECT_EQ(settings.styles[n].size, 100 + c.styles.front()) << c.item << " " << n;
            // Colours are not the Font page's.
            EXPECT_EQ(settings.styles[n].foreColour, Colour(0x010000 * n + 1));
        }
    }
}

TEST(FontPage, UnchangedPageWritesNothing) {
    CEditorSettings settings = NumberedStyles();
    FontPageModel page(settings);
    // Selecting an item and ticking Select All are not changes. If they counted, WriteBack would
    // level styles 2 and 3 to the values of style 1 and the comparison would fail.
    page.Select(2);
    page.SetSelectAll(true);
    page.WriteBack(settings);
    EXPECT_EQ(settings.styles, NumberedStyles().styles);
}

TEST(FontPage, SizeGoesToTheItemOrWithSelectAllToAllEight) {
    CEditorSettings settings = NumberedStyles();
    FontPageModel page(settings);
    page.Select(3);
    EXPECT_TRUE(page.SetSize(13));
    EXPECT_EQ(page.Item(3).size, 13);
    // Item 4 displays style 4, so 104 is its untouched size.
    EXPECT_EQ(page.Item(4).size, 104);

    // From here a size goes to all eight items, whichever is selected. That includes item 3, which
    // had its own 13.
    page.SetSelectAll(true);
    EXPECT_FALSE(page.ItemListEnabled());
    EXPECT_TRUE(page.SetSize(12));
    for (size_t i = 0; i < FontItems().size(); ++i)
        EXPECT_EQ(page.Item(static_cast<int>(i)).size, 12) << i;
    page.WriteBack(settings);
    for (int n : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 33})
        EXPECT_EQ(settings.styles[n].size, 12) << n;
    EXPECT_EQ(settings.styles[15].size, 115);  // no item sets it
}

TEST(FontPage, AnyPositiveSizeIsTaken) {
    const struct {
        int size;
        bool taken;
    } cases[] = {{1, true}, {11, true}, {72, true}, {0, false}, {-3, false}};
    for (const auto& c : cases) {
        CEditorSettings settings;
        FontPageModel page(settings);
        EXPECT_EQ(page.SetSize(c.size), c.taken) << c.size;
        // A refused size leaves the default of 10 and does not mark the page as changed, so
        // WriteBack has nothing to write.
        EXPECT_EQ(page.Current().size, c.taken ? c.size : 10) << c.size;
        EXPECT_EQ(page.Changed(), c.taken) << c.size;
    }
}

TEST(FontPage, UnderlineIsOffLimitsForTheLineNumberItem) {
    CEditorSettings settings;
    FontPageModel page(settings);
    for (size_t i = 0; i < FontItems().size(); ++i) {
        page.Select(static_cast<int>(i));
        EXPECT_EQ(page.UnderlineEnabled(), FontItems()[i].name != std::string("Line Number"));
    }
    page.Select(1);
    // The setter itself ignores the call for this item, so the rule does not depend on the
    // checkbox being disabled.
    page.SetUnderline(true);
    EXPECT_FALSE(page.Current().underline);
    EXPECT_FALSE(page.Changed());
}

TEST(FontPage, AttributesChangeTheSelectedItemOnly) {
    CEditorSettings settings;
    FontPageModel page(settings);
    page.Select(2);
    page.SetItalic(true);
    page.SetUnderline(true);
    EXPECT_TRUE(page.Item(2).italic);
    EXPECT_TRUE(page.Item(2).underline);
    for (int other : {0, 1, 3}) {
        EXPECT_FALSE(page.Item(other).italic) << other;
        EXPECT_FALSE(page.Item(other).underline) << other;
    }
}

TEST(ColourPage, ItemsEditTheirValues) {
    struct Values {
        Colour fore, back;
    };
    const struct {
        const char* item;
        std::vector<int> styles;  // empty: the item edits no style
        // Null for items that edit styles. Items whose colours live in other settings fields
        // supply a function that reads them.
        Values (*read)(const CEditorSettings&);
    } cases[] = {
        {"Text", {11}, nullptr},
        {"Line Number", {33}, nullptr},
        {"Brace Matching", {34}, nullptr},
        {"Highlighted Line",
         {},
         [](const CEditorSettings& s) {
             // This item has no text colour of its own. Fore must report 0 even after
             // SetFore(0xABCDEF), and only the background reaches caretLineColor.
             return Values{0x000000, s.caretLineColor};
         }},
        {"Selection",
         {},
         [](const CEditorSettings& s) {
             return Values{s.selFore, s.selBack};
         }},
        {"Comment", {1, 2, 3}, nullptr},
        {"Keywords", {5}, nullptr},
        {"Numbers", {4}, nullptr},
        {"Operator", {10}, nullptr},
        {"Char", {7}, nullptr},
        {"Strings", {6}, nullptr},
        {"String Error", {12}, nullptr},
        {"Preprocessor", {9}, nullptr},
    };
    ASSERT_EQ(ColourItems().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        EXPECT_EQ(ColourItems()[i].name, std::string(c.item));
        CEditorSettings settings = NumberedStyles();
        ColourPageModel page(settings);
        page.Select(static_cast<int>(i));
        page.SetFore(0xABCDEF);
        page.SetBack(0x123456);
        // Going through all styles, not just the item's own, also catches a write that spills
        // over: the others must still hold their numbered colours.
        for (int n = 0; n < kEditorStyleCount; ++n) {
            const bool edited = std::find(c.styles.begin(), c.styles.end(), n) != c.styles.end();
            EXPECT_EQ(settings.styles[n].foreColour, edited ? 0xABCDEF : Colour(0x010000 * n + 1))
                << c.item << " style " << n;
            EXPECT_EQ(settings.styles[n].backColour, edited ? 0x123456 : Colour(0x000100 * n + 2))
                << c.item << " style " << n;
        }
        if (c.read) {
            const Values v = c.read(settings);
            EXPECT_EQ(page.Fore(static_cast<int>(i)), v.fore) << c.item;
            EXPECT_EQ(page.Back(static_cast<int>(i)), 0x123456u) << c.item;
            EXPECT_EQ(v.back, 0x123456u) << c.item;
        } else {
            EXPECT_EQ(page.Fore(static_cast<int>(i)), 0xABCDEFu) << c.item;
        }
    }
}

TEST(ItemPages, SelectingNoItemKeepsTheCurrentOne) {
    CEditorSettings settings;
    FontPageModel fonts(settings);
    ColourPageModel colours(settings);
    fonts.Select(2);
    colours.Select(2);
    // -1 is what a list box reports when nothing is selected, and 13 is one past the last colour
    // item. Neither may move the selection.
    for (int outside : {-1, 13, 100}) {
        fonts.Select(outside);
        colours.Select(outside);
        EXPECT_EQ(fonts.Selected(), 2) << outside;
        EXPECT_EQ(colours.Selected(), 2) << outside;
    }
}

TEST(ColourPage, SelectionTakesBothColoursHighlightedLineOnlyTheBack) {
    CEditorSettings settings;
    ColourPageModel page(settings);
    page.Select(4);
    page.SetFore(0x111111);
    EXPECT_EQ(settings.selFore, 0x111111u);
    // Item 3 is Highlighted Line. Setting its text colour must change neither the line colour nor
    // the selection's text colour set just before.
    page.Select(3);
    page.SetFore(0x222222);
    EXPECT_EQ(settings.caretLineColor, 0xEEFFFFu);
    EXPECT_EQ(settings.selFore, 0x111111u);
}

TEST(ResetColours, GivesTheDefaultColoursAndKeepsSelectionAndCurrentLine) {
    CEditorSettings settings = NumberedStyles();
    // Three different values that are not defaults, so both a reset and a mix-up between the
    // fields would show.
    settings.selFore = 0x1;
    settings.selBack = 0x2;
    settings.caretLineColor = 0x3;
    ColourPageModel page(settings);
    page.Reset();
    // Colours have red in the low byte: 0x0000FF for style 4 is red and 0xFF0000 for style 5 is
    // blue.
    const struct {
        std::vector<int> styles;
        Colour fore, back;
    } expected[] = {
        {{0, 7, 8, 10, 11, 13, 14, 16, 17, 19, 32, 36, 37, 38}, 0x000000, 0xFFFFFF},
        {{1, 2, 3, 15}, 0x397139, 0xFFFFFF},
        {{4}, 0x0000FF, 0xFFFFFF},
        {{5}, 0xFF0000, 0xFFFFFF},
        {{6}, 0x0014C8, 0xFFFFFF},
        {{9}, 0x007F7F, 0xFFFFFF},
        {{12, 18}, 0x00FFFF, 0x5A35CA},
        {{33}, 0xBD7173, 0xEFEFEF},
        {{34}, 0xFF0000, 0xEFEFEF},
        {{35}, 0x000000, 0x0000FF},
    };
    for (const auto& e : expected) {
        for (int n : e.styles) {
            EXPECT_EQ(settings.styles[n].foreColour, e.fore) << n;
            EXPECT_EQ(settings.styles[n].backColour, e.back) << n;
            EXPECT_EQ(settings.styles[n].size, 100 + n) << n;  // fonts stay
        }
    }
    EXPECT_EQ(settings.selFore, 0x1u);
    EXPECT_EQ(settings.selBack, 0x2u);
    EXPECT_EQ(settings.caretLineColor, 0x3u);
}

}  // namespace
}  // namespace corvane
