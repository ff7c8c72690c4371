/*
 * Splits a printed value into a tree in one pass per brace level. ExpandPrintedValue strips the
 * outer blanks and braces, then ExpandValue collects plain text up to each comma and calls itself
 * for the inside of each group. Elements and groups on one level share one index, so "1, {2, 3}"
 * gives child 0 with the text 1 and child 1 with two children of its own.
 */
#include "debugger/expand_value.h"

namespace corvane {

namespace {

std::string_view WithoutLeadingSpace(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

// The index of the "}" that closes the "{" at open (nested groups counted);
// the end of text when it is never closed.
size_t GroupEnd(std::string_view text, size_t open) {
    int depth = 0;
    for (size_t i = open; i < text.size(); ++i) {
        if (text[i] == '{') ++depth;
        // The depth falls only at a "}", since && skips the decrement for other characters.
        if (text[i] == '}' && --depth == 0) return i;
    }
    return text.size();
}

}  // namespace

void ExpandValue(std::string_view text, ValueNode& parent) {
    std::string pending;
    int index = 0;
    auto addPending = [&] {
        // Blank text adds no child and uses up no index, so the comma after a "}" leaves no empty
        // element behind.
        const std::string_view element = WithoutLeadingSpace(pending);
        if (!element.empty())
            parent.children.push_back(
                {" [" + std::to_string(index++) + "] : " + std::string(element), {}});
        pending.clear();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ',') {
            addPending();
        } else if (c == '{') {
            const size_t end = GroupEnd(text, i);
            ValueNode group{" [" + std::to_string(index++) + "] ", {}};
            // Takes what lies between the braces; for a group that is never closed, that is all
            // the remaining text.
            ExpandValue(text.substr(i + 1, end - i - 1), group);
            parent.children.push_back(std::move(group));
            i = end;
        } else if (c == '}') {
            break;  // the end of this level's group
        } else {
            pending.push_back(c);
        }
    }
    addPending();
}

void ExpandPrintedValue(std::string_view value, ValueNode& parent) {
    const size_t first = value.find_first_not_of(' ');
    if (first == std::string_view::npos) return;
    value = value.substr(first, value.find_last_not_of(' ') - first + 1);
    if (value.starts_with('{')) value.remove_prefix(1);
    if (value.ends_with('}')) value.remove_suffix(1);
    ExpandValue(value, parent);
}

}  // namespace corvane
