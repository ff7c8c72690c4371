// The search histories the application keeps between searches.
#include "editor/search_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane {
namespace {

using Texts = std::vector<std::string>;

// Gives stem0 up to stem(count - 1), so the number in a text tells its age. A count of 0 gives an
// empty list.
Texts Numbered(const std::string& stem, int count) {
    Texts texts;
    for (int i = 0; i < count; ++i) texts.push_back(stem + std::to_string(i));
    return texts;
}

Texts Joined(Texts a, const Texts& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(FindState, HistoryKeepsElevenOldestFirstAndNeverMovesARepeat) {
    const Texts twelve = Numbered("t", 12);
    // Leaves out t0, the oldest of the twelve, and keeps t1 to t11 in their order.
    const Texts lastEleven(twelve.begin() + 1, twelve.end());
    const Texts eleven = Numbered("t", 11);
    struct Case {
        const char* name;
        Texts searches;
        Texts history;
    };
    const Case cases[] = {
        {"a repeat keeps its place", {"a", "b", "a"}, {"a", "b"}},
        {"twelve texts drop the oldest", twelve, lastEleven},
        {"a repeat on a full list drops nothing", Joined(eleven, {"t0"}), eleven},
        {"empty history", {}, {}},
    };
    for (const Case& c : cases) {
        FindState state;
        // Recording a repeat still updates lastText. After a, b, a the history ends in "b" while
        // lastText is "a", so the last search can't be read off the end of the history.
        for (const std::string& text : c.searches) state.RecordSuccess(text);
        EXPECT_EQ(state.history, c.history) << c.name;
        EXPECT_EQ(state.lastText, c.searches.empty() ? "" : c.searches.back()) << c.name;
    }
}

TEST(ReplaceHistory, MostRecentFirstAtMostTen) {
    const Texts eleven = Numbered("t", 11);
    Texts tenNewest;
    // Counts down because this list has the newest text first: t10 to t1, with t0 pushed out by
    // the eleventh text.
    for (int i = 10; i >= 1; --i) tenNewest.push_back("t" + std::to_string(i));
    struct Case {
        const char* name;
        Texts recorded;
        Texts list;
    };
    const Case cases[] = {
        {"a repeat moves to the front", {"a", "b", "a"}, {"a", "b"}},
        {"eleven texts drop the oldest", eleven, tenNewest},
        {"an empty text is recorded", {"a", ""}, {"", "a"}},
        {"a repeat on a full list drops nothing else",
         Joined(eleven, {"t5"}),
         {"t5", "t10", "t9", "t8", "t7", "t6", "t4", "t3", "t2", "t1"}},
    };
    for (const Case& c : cases) {
        Texts list;
        // A repeat is taken out of its old place before it goes to the front. With t10 to t1 in
        // the list, recording t5 again leaves ten entries and t1 survives; inserting first and
        // trimming afterwards would lose it.
        for (const std::string& text : c.recorded) RecordMostRecent(list, text);
        EXPECT_EQ(list, c.list) << c.name;
    }
}

}  // namespace
}  // namespace corvane
