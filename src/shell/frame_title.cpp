#include "shell/frame_title.h"

namespace corvane {

std::string MainWindowTitle(const std::string& solution, const std::string& document) {
    std::string title = "[Corvane]";
    if (!solution.empty()) title += " " + solution;
    if (!document.empty()) title += " - " + document;
    return title;
}

}  // namespace corvane
