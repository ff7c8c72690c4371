/*
 * Turns the debugger's text answers into what the two property dialogs show. The type is asked
 * first, so a structure is turned away before its value is requested.
 */
#include "debugger/variable_property.h"

namespace corvane {

std::optional<ValueNode> VariablePropertyTree(const std::string& name, const AskDebuggerText& ask) {
    std::optional<std::string> type = ask("ptype " + name);
    if (!type) return std::nullopt;
    if (type->starts_with("type = ")) type->erase(0, 7);
    // A structure's members are not broken down.
    if (type->find("struct") != std::string::npos) return std::nullopt;
    const std::optional<std::string> value = ask("p/x " + name);
    if (!value) return std::nullopt;
    // With "$1 = 0x5" the separator is found at 2, and the text from 5 on, "0x5", is broken down
    // below the root.
    const size_t assign = value->find(" = ");
    if (assign == 0) return std::nullopt;
    ValueNode root{name + "    " + *type, {}};
    if (assign == std::string::npos)
        root.children.push_back({*value, {}});
    else
        ExpandPrintedValue(std::string_view(*value).substr(assign + 3), root);
    return root;
}

std::vector<std::string> PropertyLines(const std::string& typeAnswer, const std::string& expression,
                                       const std::string& value) {
    return {typeAnswer, "Name : " + expression, "Value : " + value};
}

}  // namespace corvane
