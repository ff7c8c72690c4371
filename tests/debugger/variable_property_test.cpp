/*
 * Calls VariablePropertyTree for a table of variables and checks both the tree it returns and the
 * questions it asks, in their order. Each case starts with a fresh RecordedQuestions, which logs a
 * command and then looks up its recorded answer in kRecordings. Leaf and Group build the expected
 * nodes with the exact spacing of the labels.
 */
#include "debugger/variable_property.h"

#include <gtest/gtest.h>

#include <map>

#include "debugger/recorded_answer.h"

namespace corvane {
namespace {

ValueNode Leaf(std::string text) {
    return {std::move(text), {}};
}

// Asks answered with recorded answers; a command without one goes
// unanswered (the debugger ended).
struct RecordedQuestions {
    std::map<std::string, std::string> recordings;
    std::vector<std::string> asked;
    std::optional<std::string> operator()(const std::string& command) {
        asked.push_back(command);
        auto found = recordings.find(command);
        if (found == recordings.end()) return std::nullopt;
        return test::RecordedAnswerText(found->second);
    }
};

// The type of gone is known but its value has no entry, so that case fails at the second question.
// unasked has no entry at all and fails at the first.
const std::map<std::string, std::string> kRecordings{
    {"ptype total", "ptype_int"},
    {"p/x total", "p_x_int"},
    {"ptype grid", "ptype_2d_array"},
    {"p/x grid", "p_x_2d_array"},
    {"ptype cube", "ptype_3d_array"},
    {"p/x cube", "p_x_3d_array"},
    {"ptype led", "ptype_struct"},
    {"ptype nosuchvar", "ptype_unknown_symbol"},
    {"p/x nosuchvar", "p_x_unknown_symbol"},
    {"ptype gone", "ptype_int"},
};

// Numbers the elements from 0: Group(2, {"0x1a", "0x1b"}) is " [2] " with the leaves " [0] : 0x1a"
// and " [1] : 0x1b".
ValueNode Group(int index, std::vector<const char*> elements) {
    ValueNode group{" [" + std::to_string(index) + "] ", {}};
    int element = 0;
    for (const char* value : elements)
        group.children.push_back(Leaf(" [" + std::to_string(element++) + "] : " + value));
    return group;
}

TEST(VariablePropertyTest, TheTreeOfEachKindOfVariable) {
    struct Case {
        const char* name;
        std::optional<ValueNode> tree;
        std::vector<std::string> asked;
    };
    const Case cases[] = {
        {"total", ValueNode{"total    int", {Leaf(" [0] : 0xc")}}, {"ptype total", "p/x total"}},
        {"grid",
         ValueNode{
             "grid    int [3][4]",
             {Group(0, {"0x6", "0x7", "0x8", "0x9"}), Group(1, {"0x10", "0x11", "0x12", "0x13"}),
              Group(2, {"0x1a", "0x1b", "0x1c", "0x1d"})}},
         {"ptype grid", "p/x grid"}},
        {"cube",
         ValueNode{"cube    int [2][2][2]",
                   {{" [0] ", {Group(0, {"0x1", "0x2"}), Group(1, {"0x3", "0x4"})}},
                    {" [1] ", {Group(0, {"0x5", "0x6"}), Group(1, {"0x7", "0x8"})}}}},
         {"ptype cube", "p/x cube"}},
        // A structure is not broken down: nothing is shown.
        {"led", std::nullopt, {"ptype led"}},
        // The debugger's message is shown under the root.
        {"nosuchvar",
         ValueNode{"nosuchvar    No symbol \"nosuchvar\" in current context.",
                   {Leaf("No symbol \"nosuchvar\" in current context.")}},
         {"ptype nosuchvar", "p/x nosuchvar"}},
        // No answer: nothing to show.
        {"gone", std::nullopt, {"ptype gone", "p/x gone"}},
        {"unasked", std::nullopt, {"ptype unasked"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordedQuestions questions{kRecordings, {}};
        // Passed by reference so that the commands are logged in this object; a copy would leave
        // asked empty here.
        EXPECT_EQ(VariablePropertyTree(c.name, std::ref(questions)), c.tree);
        EXPECT_EQ(questions.asked, c.asked);
    }
}

}  // namespace
}  // namespace corvane
