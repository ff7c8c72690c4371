#include "search/search_settings.h"

#include <filesystem>
#include <system_error>

#include "common/text_util.h"

namespace corvane {

void RememberFindText(std::vector<std::string>& history, const std::string& text) {
    PutFirst(history, text, kFindHistoryLimit);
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
