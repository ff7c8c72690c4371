#include "downloader/mode_list.h"

#include "downloader/directory_scan.h"

namespace corvane {

std::string ModeFolder(const std::string& programFolder) {
    return programFolder + "SBin";
}

std::vector<std::string> ScanModeNames(const std::string& modeFolder) {
    std::vector<std::string> names;
    const std::string prefix = modeFolder + "/";
    for (const ScannedFile& file : ScanDirectory(modeFolder, true, "*.so"))
        names.push_back(file.path.substr(prefix.size()));
    return names;
}

std::string ModePath(const std::string& modeFolder, const std::string& name) {
    return modeFolder + "/" + name;
}

size_t StoredModeEntry(const std::vector<std::string>& names, const std::string& lastMode) {
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == lastMode) return i + 1;
    return 0;
}

}  // namespace corvane
