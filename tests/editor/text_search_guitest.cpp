// Find Text's initial text and the wrapping search of Find Text and Find
// Next, on the real editing component.
#include "editor/text_search.h"

#include <optional>

#include "editor_fixture.h"

namespace corvane {
namespace {

using namespace sci;

using TextSearchTest = test::EditorFixture;

TEST_F(TextSearchTest, InitialTextIsAShortSelectionOrTheWordAtTheCaret) {
    const std::string longRun(250, 'x');
    struct Case {
        const char* name;
        std::string text;
        int anchor;
        int caret;
        std::string expected;
    };
    const Case cases[] = {
        {"caret inside a word", "int counter = 0;", 6, 6, "counter"},
        {"caret at a word's start", "int counter = 0;", 4, 4, "counter"},
        {"caret before a blank", "int counter = 0;", 11, 11, ""},
        {"a one-letter word", "a = b;", 0, 0, ""},
        {"caret at the line end", "int x", 5, 5, ""},
        {"a selection is taken as it is", "int counter = 0;", 12, 15, "= 0"},
        {"a selection of 199 bytes", longRun, 0, 199, std::string(199, 'x')},
        {"a selection of 200 bytes gives the word", longRun + " y", 0, 200, longRun},
        {"bytes above 127 are word characters",
         "x = \xc3\xbc"
         "ber;",
         4, 4,
         "\xc3\xbc"
         "ber"},
        {"only the caret's line counts", "alpha\nbeta", 6, 6, "beta"},
    };
    for (const Case& c : cases) {
        SetText(c.text);
        Select(c.anchor, c.caret);
        EXPECT_EQ(FindInitialText(Control()), c.expected) << c.name;
    }
}

TEST_F(TextSearchTest, FindWrapsOnceAroundTheDocument) {
    // alpha 0-5, beta 6-10, Gamma 11-16, alpha 17-22, beta 23-27.
    const std::string text = "alpha beta\nGamma alpha\nbeta\n";
    struct Case {
        const char* name;
        int anchor;
        int caret;
        std::string find;
        bool up;
        int flags;
        std::optional<TextMatch> match;
    };
    const Case cases[] = {
        {"down from the caret", 12, 12, "alpha", false, 0, TextMatch{17, 22}},
        {"down from a match's start", 17, 17, "alpha", false, 0, TextMatch{17, 22}},
        {"down wraps to the top", 19, 19, "alpha", false, 0, TextMatch{0, 5}},
        {"up from the selection", 17, 22, "alpha", true, 0, TextMatch{0, 5}},
        {"up wraps to the bottom", 3, 3, "beta", true, 0, TextMatch{23, 27}},
        {"case ignored", 0, 0, "gamma", false, 0, TextMatch{11, 16}},
        {"case matched", 0, 0, "gamma", false, SCFIND_MATCHCASE, std::nullopt},
        {"part of a word", 0, 0, "alph", false, 0, TextMatch{0, 4}},
        {"whole words only", 0, 0, "alph", false, SCFIND_WHOLEWORD, std::nullopt},
        {"regular expression", 0, 0, "b[a-z]+a", false, SCFIND_REGEXP, TextMatch{6, 10}},
        {"an invalid expression finds nothing", 0, 0, "[", false, SCFIND_REGEXP, std::nullopt},
    };
    for (const Case& c : cases) {
        SetText(text);
        Select(c.anchor, c.caret);
        const bool found = FindWrapping(Control(), c.find, c.up, c.flags);
        ASSERT_EQ(found, c.match.has_value()) << c.name;
        const auto [start, end] = Control().Selection();
        if (c.match) {
            EXPECT_EQ(start, c.match->start) << c.name;
            EXPECT_EQ(end, c.match->end) << c.name;
        } else {
            EXPECT_EQ(start, std::min(c.anchor, c.caret)) << c.name << ": selection kept";
        }
    }
}

TEST_F(TextSearchTest, FindNextRepeatsTheLastSearchAndNamesAMissingText) {
    SetText("red green red\n");
    FindState state;
    SetCaret(0);
    EXPECT_FALSE(RepeatLastFind(Control(), state)) << "nothing searched yet";
    EXPECT_TRUE(Messages().empty());

    state.lastText = "red";
    EXPECT_TRUE(RepeatLastFind(Control(), state));
    EXPECT_EQ(Control().Selection(), std::make_pair(0, 3));
    RepeatLastFind(Control(), state);
    EXPECT_EQ(Control().Selection(), std::make_pair(10, 13));
    RepeatLastFind(Control(), state);
    EXPECT_EQ(Control().Selection(), std::make_pair(0, 3)) << "wrapped";

    state.lastText = "blue";
    EXPECT_TRUE(RepeatLastFind(Control(), state));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Could not find the string 'blue'."});
}

}  // namespace
}  // namespace corvane
