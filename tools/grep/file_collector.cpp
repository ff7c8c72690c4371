#include "file_collector.h"

#include <fnmatch.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace corvane::grep {

namespace fs = std::filesystem;

namespace {

struct FolderEntries {
    std::vector<std::string> files;
    std::vector<std::string> folders;
};

std::string Join(const std::string& folder, const std::string& name) {
    return folder.empty() ? name : folder + "/" + name;
}

// folder is "" for the current folder itself.
bool ReadFolder(const std::string& folder, FolderEntries& entries,
                const ErrorReporter& reportError) {
    std::error_code ec;
    fs::directory_iterator it(folder.empty() ? fs::path(".") : fs::path(folder), ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code typeError;
        if (it->is_symlink(typeError)) {
            if (it->is_regular_file(typeError)) entries.files.push_back(name);
        } else if (it->is_directory(typeError)) {
            entries.folders.push_back(name);
        } else if (it->is_regular_file(typeError)) {
            entries.files.push_back(name);
        }
    }
    if (ec) {
        reportError("grep: " + (folder.empty() ? std::string(".") : folder) + ": " + ec.message());
        return false;
    }
    std::sort(entries.files.begin(), entries.files.end());
    std::sort(entries.folders.begin(), entries.folders.end());
    return true;
}

void Collect(const std::string& folder, const std::vector<std::string>& masks, bool subfolders,
             const ErrorReporter& reportError, std::vector<std::string>& out) {
    FolderEntries entries;
    if (!ReadFolder(folder, entries, reportError)) return;
    for (const auto& name : entries.files) {
        if (MatchesAnyMask(name, masks)) out.push_back(Join(folder, name));
    }
    if (!subfolders) return;
    for (const auto& name : entries.folders) {
        Collect(Join(folder, name), masks, subfolders, reportError, out);
    }
}

}  // namespace

bool MatchesAnyMask(const std::string& name, const std::vector<std::string>& masks) {
    return std::any_of(masks.begin(), masks.end(), [&](const std::string& mask) {
        return fnmatch(mask.c_str(), name.c_str(), FNM_CASEFOLD) == 0;
    });
}

std::vector<std::string> CollectFiles(const std::vector<std::string>& masks, bool subfolders,
                                      const ErrorReporter& reportError) {
    std::vector<std::string> files;
    Collect("", masks, subfolders, reportError, files);
    return files;
}

}  // namespace corvane::grep
