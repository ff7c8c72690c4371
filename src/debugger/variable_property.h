#pragma once
// What the Variable Property dialog shows of a variable: its name and type
// as the root, and its value in hexadecimal broken down below it.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "debugger/expand_value.h"

namespace corvane {

// A question to the stopped debugger: the answer's text, or nothing when
// none came.
using AskDebuggerText = std::function<std::optional<std::string>(const std::string& command)>;

// Asks "ptype NAME" and "p/x NAME". Nothing to show for a structure, for a
// value the debugger printed without a name ("= ..." at the start), or when
// an answer did not come. A "p/x" answer that is a message (no " = ") is
// shown as the only child.
std::optional<ValueNode> VariablePropertyTree(const std::string& name, const AskDebuggerText& ask);

// The Property box's three lines: the "ptype" answer as read, the
// expression and its value.
std::vector<std::string> PropertyLines(const std::string& typeAnswer, const std::string& expression,
                                       const std::string& value);

}  // namespace corvane
