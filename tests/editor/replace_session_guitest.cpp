// Find Next, Replace and Replace All of the Find & Replace dialog, on the
// real editing component.
#include "editor/replace_session.h"

#include <map>
#include <optional>

#include "editor/text_search.h"
#include "editor_fixture.h"
#include "support/hang_guard.h"

namespace corvane {
namespace {

using namespace sci;
using Outcome = ReplaceSession::ReplaceOutcome;

// Passes every message on to the real component, counting them.
class CountingComponent : public EditorComponent {
  public:
    explicit CountingComponent(EditorComponent& inner) : inner_(inner) {}
    // Only messages sent through this wrapper are counted. The fixture's own Control() talks to
    // the inner component directly, so setup and checks made with it leave the counts alone.
    intptr_t Send(unsigned message, uintptr_t wParam, intptr_t lParam) override {
        // operator[] starts a missing entry at zero, so a message that was not sent reads as 0
        // rather than failing.
        ++counts[message];
        return inner_.Send(message, wParam, lParam);
    }
    std::map<unsigned, int> counts;

  private:
    // Held by reference, so the wrapped component must outlive this object.
    EditorComponent& inner_;
};

class ReplaceSessionTest : public test::EditorFixture {
  protected:
    // The sessions of one test share these lists, as successive dialogs would. Each test gets a
    // fresh fixture and so starts with empty lists.
    ReplaceHistories histories_;
};

TEST_F(ReplaceSessionTest, FindNextGoesToTheEndThenFromTheTopBackToWhereItStarted) {
    SetText("one two one two\n");
    // The matches of "one" are 0-3 and 8-11, so position 5 lies between them. The first search has
    // to go forward to 8, the second has to wrap to 0, and the rest from 3 to 5 holds no match.
    SetCaret(5);
    ReplaceSession session(Control(), histories_);
    EXPECT_TRUE(session.FindNext("one", 0));
    EXPECT_EQ(Control().Selection(), std::make_pair(8, 11));
    EXPECT_TRUE(session.FindNext("one", 0));
    EXPECT_EQ(Control().Selection(), std::make_pair(0, 3)) << "from the top";
    // The start of the round is kept in the session, so all three calls must go to the same
    // object. A new session would take the current selection as its start and go on finding
    // matches.
    EXPECT_FALSE(session.FindNext("one", 0)) << "the search ends where it started";
    EXPECT_EQ(Control().Selection(), std::make_pair(5, 5));
    EXPECT_FALSE(session.FindNext("", 0));
    // The newest text comes first. Three searches for "one" leave a single entry, and the empty
    // text is recorded although its search fails.
    EXPECT_EQ(histories_.find, (std::vector<std::string>{"", "one"}));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ReplaceSessionTest, ReplaceChangesOnlyASelectionThatIsAMatch) {
    struct Case {
        const char* name;
        int anchor;
        int caret;
        std::string find;
        std::string replacement;
        int flags;
        Outcome outcome;
        std::string text;
        std::pair<int, int> selection;
    };
    // "foo bar foo\n": foo 0-3, bar 4-7, foo 8-11.
    const Case cases[] = {
        {"a match is replaced, the next one selected",
         0,
         3,
         "foo",
         "X",
         0,
         Outcome::Replaced,
         "X bar foo\n",
         {6, 9}},
        {"another selection is only searched from",
         4,
         7,
         "foo",
         "X",
         0,
         Outcome::Found,
         "foo bar foo\n",
         {8, 11}},
        {"a selection holding a match is searched from its start",
         2,
         11,
         "foo",
         "X",
         0,
         Outcome::Found,
         "foo bar foo\n",
         {8, 11}},
        {"no selection searches first",
         1,
         1,
         "foo",
         "X",
         0,
         Outcome::Found,
         "foo bar foo\n",
         {8, 11}},
        {"the groups are those of the selected match",
         0,
         3,
         "f\\(o+\\)",
         "[\\1]",
         SCFIND_REGEXP,
         Outcome::Replaced,
         "[oo] bar foo\n",
         {9, 12}},
    };
    // The expected selections count in the changed text. "X" is two characters shorter than "foo",
    // so the second match moves from 8-11 to 6-9, while "[oo]" is one longer and moves it to 9-12.
    for (const Case& c : cases) {
        SetText("foo bar foo\n");
        // A search elsewhere leaves its own target and groups behind.
        SearchRange(Control(), "b\\(a\\)r", 0, Control().Length(), SCFIND_REGEXP);
        // Selecting comes after the foreign search, whose group 1 is "a". If Replace used the
        // groups left behind instead of matching the selection again, the last case would give
        // "[a]" in place of "[oo]".
        Select(c.anchor, c.caret);
        ReplaceSession session(Control(), histories_);
        // Found means the text was left alone and a match was merely selected. With the selection
        // 2-11 the search has to begin at 2, because one from its end at 11 would pass over the
        // match at 8-11.
        EXPECT_EQ(session.Replace(c.find, c.replacement, c.flags), c.outcome) << c.name;
        EXPECT_EQ(Text(), c.text) << c.name;
        EXPECT_EQ(Control().Selection(), c.selection) << c.name;
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ReplaceSessionTest, ReplaceWithNothingToReplaceSaysSo) {
    SetText("foo\n");
    SetCaret(0);
    ReplaceSession session(Control(), histories_);
    EXPECT_EQ(session.Replace("bar", "baz", 0), Outcome::NotFound);
    EXPECT_EQ(Text(), "foo\n");
    EXPECT_EQ(Messages(), std::vector<std::string>{kStringNotFoundMessage});
    // The replacement text is recorded even though nothing was replaced.
    EXPECT_EQ(histories_.replace, std::vector<std::string>{"baz"});
}

TEST_F(ReplaceSessionTest, ReplaceAllReplacesEveryMatchOfItsRange) {
    struct Case {
        const char* name;
        std::string text;
        // Without a value the whole file is the range. With one, the range is the selection, and
        // its end has to move with each replacement.
        std::optional<std::pair<int, int>> selection;
        std::string find;
        std::string replacement;
        int flags;
        std::string result;
        int count;
    };
    // For the range 0-7, "tiger" adds two characters each time, so the second match sits at 6-9
    // and an unmoved end of 7 would cut it off. For 0-8, "x" removes two each time, and an unmoved
    // end would let in the "cat" of the next line, by then at 4-7. Where the replacement contains
    // the find text, the search must go on behind the inserted text.
    const Case cases[] = {
        {"inside the selection only", "cat cat\ncat cat\n", std::pair{0, 7}, "cat", "tiger", 0,
         "tiger tiger\ncat cat\n", 2},
        {"the whole file", "cat cat\ncat cat\n", std::nullopt, "cat", "tiger", 0,
         "tiger tiger\ntiger tiger\n", 4},
        {"a shorter replacement", "cat cat\ncat\n", std::pair{0, 8}, "cat", "x", 0, "x x\ncat\n",
         2},
        {"a replacement containing the text", "ab ab\n", std::nullopt, "ab", "abab", 0,
         "abab abab\n", 2},
        {"case ignored", "cat CAT\n", std::nullopt, "Cat", "dog", 0, "dog dog\n", 2},
        {"case matched", "cat CAT\n", std::nullopt, "Cat", "dog", SCFIND_MATCHCASE, "cat CAT\n", 0},
        {"whole words", "cat concat cat\n", std::nullopt, "cat", "dog", SCFIND_WHOLEWORD,
         "dog concat dog\n", 2},
        {"expression groups", "a=1 b=2\n", std::nullopt, "\\([a-z]\\)=\\([0-9]\\)", "\\2=\\1",
         SCFIND_REGEXP, "1=a 2=b\n", 2},
        {"an empty match at each line start", "a\nb\nc", std::nullopt, "^", "// ", SCFIND_REGEXP,
         "// a\n// b\n// c", 3},
        {"an empty match inside the selection", "a\nb\nc\nd", std::pair{2, 5}, "^", "# ",
         SCFIND_REGEXP, "a\n# b\n# c\nd", 2},
        // The component finds no empty match in the empty range at the end.
        {"an expression matching nothing but the empty text", "ab", std::nullopt, "q*", "-",
         SCFIND_REGEXP, "-a-b", 2},
    };
    // After an empty match the search has to step over one character to get on. In "ab" the
    // expression q* matches at 0 and at 1, which gives "-a-b" and a count of 2.
    for (const Case& c : cases) {
        SetText(c.text);
        if (c.selection) Select(c.selection->first, c.selection->second);
        ReplaceSession session(Control(), histories_);
        // Replacing an empty match again and again would never end.
        test::HangGuard guard(std::string("Replace All: ") + c.name, std::chrono::seconds(20));
        // The last argument limits the work to the selection. A search without matches returns 0
        // and shows no message, as the case-matched row expects.
        EXPECT_EQ(session.ReplaceAll(c.find, c.replacement, c.flags, c.selection.has_value()),
                  c.count)
            << c.name;
        EXPECT_EQ(Text(), c.result) << c.name;
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ReplaceSessionTest, ReplaceAllIsOneUndoStepAndSelectsOnce) {
    SetText("cat cat\ncat cat\ncat\n");
    // Drops the undo step of SetText, so that the replacements are the only thing left to undo at
    // the end.
    Send(SCI_EMPTYUNDOBUFFER);
    // Each full line is 8 characters long, so 16 is the start of the third line and its "cat"
    // stays outside the range.
    Select(0, 16);
    // Wrapped only after the selection is made, so the SCI_SETSEL count covers ReplaceAll alone.
    CountingComponent counting(*window_);
    CEditorControl control(counting);
    ReplaceSession session(control, histories_);
    EXPECT_EQ(session.ReplaceAll("cat", "tiger", 0, true), 4);
    EXPECT_EQ(Text(), "tiger tiger\ntiger tiger\ncat\n");
    // Selecting each of the four matches on the way would count four or more here.
    EXPECT_EQ(counting.counts[SCI_SETSEL], 1);
    // The first line is now 12 characters long, so the second line's words are at 12-17 and 18-23.
    EXPECT_EQ(Control().Selection(), std::make_pair(18, 23)) << "the last replacement";
    EXPECT_EQ(histories_.find, std::vector<std::string>{"cat"});
    EXPECT_EQ(histories_.replace, std::vector<std::string>{"tiger"});

    Send(SCI_UNDO);
    EXPECT_EQ(Text(), "cat cat\ncat cat\ncat\n");
    // One undo brought back all four words, and nothing is left to undo: the replacements were
    // grouped in a single step.
    EXPECT_FALSE(Send(SCI_CANUNDO));
}

TEST_F(ReplaceSessionTest, ReplaceAllWithoutAFindTextAsksForOne) {
    SetText("cat\n");
    ReplaceSession session(Control(), histories_);
    // The result -1 means the call was refused, which keeps it apart from 0, a search that
    // replaced nothing.
    EXPECT_EQ(session.ReplaceAll("", "dog", 0, false), -1);
    EXPECT_EQ(Text(), "cat\n");
    EXPECT_EQ(Messages(), std::vector<std::string>{kEnterFindStringMessage});
    // The empty find text is rejected before the replacement is recorded.
    EXPECT_TRUE(histories_.replace.empty());
}

}  // namespace
}  // namespace corvane
