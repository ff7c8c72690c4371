#include "search/search_settings.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace corvane {

void RememberFindText(std::vector<std::string>& history, const std::string& text) {
    history.erase(std::remove(history.begin(), history.end(), text), history.end());
    history.insert(history.begin(), text);
    if (history.size() > kFindHistoryLimit) history.resize(kFindHistoryLimit);
}

std::string FindDialogProblem(const FindDialogValues& values) {
    if (values.folder.empty()) return "Select Directory !";
    if (values.fileTypes.empty()) return "Enter Type !";
    if (values.findText.empty()) return "Enter Find String !";
    return "";
}

std::string InvalidFolderMessage(const std::string& folder) {
    std::error_code ec;
    if (!folder.empty() && std::filesystem::is_directory(folder, ec)) return "";
    return "Invalid Directory : " + folder;
}

}  // namespace corvane
