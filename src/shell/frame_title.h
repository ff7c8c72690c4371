#pragma once
// The main window's title: the program's name, the open solution and the
// active document window, e.g. "[Corvane] kestrel-blinky - main.c *".
#include <string>

namespace corvane {

// solution and document are "" when there is none.
std::string MainWindowTitle(const std::string& solution, const std::string& document);

}  // namespace corvane
