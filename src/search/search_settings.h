#pragma once
// What Find in Files remembers for the life of the program (nothing is
// saved): the find history, the folder and the file types, and the checks
// the dialog's values must pass.
#include <string>
#include <vector>

namespace corvane {

inline constexpr char kDefaultFileTypes[] = "*.c *.h *.s *.vct *.dis";
inline constexpr size_t kFindHistoryLimit = 10;

struct SearchSettings {
    // Most recent first, no two equal.
    std::vector<std::string> history;
    // "" until the command is first used.
    std::string folder;
    std::string fileTypes = kDefaultFileTypes;
};

// Puts text at the front of the history; an equal entry is removed first
// and entries beyond the limit are dropped.
void RememberFindText(std::vector<std::string>& history, const std::string& text);

// The dialog's values when FIND is pressed.
struct FindDialogValues {
    std::string findText;
    std::string fileTypes;
    std::string folder;
    bool matchCase = false;
    bool subfolders = true;
    bool regularExpression = false;
    bool secondPane = false;
};

// The message that keeps the dialog open ("" when the values can be used):
// the folder is checked first, then the file types, then the find text.
std::string FindDialogProblem(const FindDialogValues& values);

// "" when folder is an existing directory, else the message naming it.
std::string InvalidFolderMessage(const std::string& folder);

}  // namespace corvane
