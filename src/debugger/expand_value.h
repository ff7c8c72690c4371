#pragma once
// A debugger value broken down into a tree for the Variable Property
// dialog: every element of an array becomes a child " [i] : ELEMENT", every
// brace group a child " [i] " holding its own elements.
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

struct ValueNode {
    std::string text;
    std::vector<ValueNode> children;
    bool operator==(const ValueNode&) const = default;
};

// Adds the elements and groups of text (without its outer braces) to
// parent's children.
void ExpandValue(std::string_view text, ValueNode& parent);

// The whole value as the debugger printed it ("{{0x1, 0x2}, {0x3, 0x4}}",
// "0x5"): blanks around it and one pair of outer braces go first.
void ExpandPrintedValue(std::string_view value, ValueNode& parent);

}  // namespace corvane
