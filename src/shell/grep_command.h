#pragma once
// The command line of a Find in Files search: the grep program of the
// install directory with the quoted find text, the file types and one
// option word.
#include <string>

namespace corvane {

struct GrepSearch {
    std::string findText;
    std::string fileTypes;  // blank-separated file-name masks, passed unchanged
    bool subfolders = true;
    bool matchCase = false;
    bool regularExpression = false;
};

// programFolder ends with a path separator. The find text gets every
// backslash doubled and then every double quote escaped with a backslash;
// the option word is "-n" followed by S (subfolders), i (case ignored) and
// G (regular expression) as they apply.
std::string GrepCommandLine(const std::string& programFolder, const GrepSearch& search);

}  // namespace corvane
