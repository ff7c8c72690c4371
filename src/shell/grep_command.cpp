#include "shell/grep_command.h"

#include "shell/command_line_split.h"

namespace corvane {

std::string GrepCommandLine(const std::string& programFolder, const GrepSearch& search) {
    std::string pattern;
    for (const char c : search.findText) {
        if (c == '\\')
            pattern += "\\\\";
        else if (c == '"')
            pattern += "\\\"";
        else
            pattern.push_back(c);
    }
    std::string options = " -n";
    if (search.subfolders) options += 'S';
    if (!search.matchCase) options += 'i';
    if (search.regularExpression) options += 'G';
    // An install folder with a blank must still name one program.
    const std::string program = QuoteCommandLineArgument(programFolder + "grep");
    return program + " \"" + pattern + "\" " + search.fileTypes + options;
}

}  // namespace corvane
