#pragma once
// Reading back the rule the compiler's -MM mode prints for one source file
// ("main.o: main.c inc/board.h \" and continuation lines): the file names it
// depends on, with the compiler's quoting for make undone.
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// The prerequisites of the rule, in the order printed (the source file
// first). Empty when the text holds no rule.
std::vector<std::string> DependencyRulePrerequisites(std::string_view rule);

}  // namespace corvane
