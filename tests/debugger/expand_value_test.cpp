/*
 * Checks how a printed value becomes a tree of labelled nodes. The functions under test add
 * children to a node the caller owns, so each test builds a parent, expands text into it and
 * compares whole subtrees.
 */
#include "debugger/expand_value.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

ValueNode Leaf(std::string text) {
    return {std::move(text), {}};
}

ValueNode Expanded(std::string_view value) {
    ValueNode root{"root", {}};
    ExpandPrintedValue(value, root);
    return root;
}

// The outermost braces add no node: "{0x1, 0x2, 0x3}" puts three leaves directly under the root.
// An inner group becomes a node whose label has an index but no value, and numbering starts again
// at 0 inside it.
TEST(ExpandValueTest, ElementsAndGroupsAreNumberedPerLevel) {
    struct Case {
        const char* value;
        std::vector<ValueNode> children;
    };
    const Case cases[] = {
        {"0x5", {Leaf(" [0] : 0x5")}},
        {"  0x5  ", {Leaf(" [0] : 0x5")}},
        {"{0x1, 0x2, 0x3}", {Leaf(" [0] : 0x1"), Leaf(" [1] : 0x2"), Leaf(" [2] : 0x3")}},
        {"{{0x1, 0x2}, {0x3, 0x4}}",
         {{" [0] ", {Leaf(" [0] : 0x1"), Leaf(" [1] : 0x2")}},
          {" [1] ", {Leaf(" [0] : 0x3"), Leaf(" [1] : 0x4")}}}},
        {"{{{0x1, 0x2}, {0x3, 0x4}}, {{0x5, 0x6}, {0x7, 0x8}}}",
         {{" [0] ",
           {{" [0] ", {Leaf(" [0] : 0x1"), Leaf(" [1] : 0x2")}},
            {" [1] ", {Leaf(" [0] : 0x3"), Leaf(" [1] : 0x4")}}}},
          {" [1] ",
           {{" [0] ", {Leaf(" [0] : 0x5"), Leaf(" [1] : 0x6")}},
            {" [1] ", {Leaf(" [0] : 0x7"), Leaf(" [1] : 0x8")}}}}}},
        // Empty elements are skipped without using up an index.
        {"{0x1, , 0x2}", {Leaf(" [0] : 0x1"), Leaf(" [1] : 0x2")}},
        // A group that is never closed takes the rest of the text.
        {"{{0x1, 0x2", {{" [0] ", {Leaf(" [0] : 0x1"), Leaf(" [1] : 0x2")}}}},
        {"", {}},
        {"{}", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Expanded(c.value).children, c.children);
    }
}

// Calls ExpandValue directly, on text without outer braces. The unmatched brace stops the reading
// after 0x2, so 0x3 is dropped.
TEST(ExpandValueTest, AClosingBraceOutsideAnyGroupEndsTheLevel) {
    ValueNode parent{"p", {}};
    ExpandValue("0x1, 0x2}, 0x3", parent);
    EXPECT_EQ(parent.children, (std::vector<ValueNode>{Leaf(" [0] : 0x1"), Leaf(" [1] : 0x2")}));
}

}  // namespace
}  // namespace corvane
