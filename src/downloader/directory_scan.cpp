/*
 * Finds the files of a directory scan in two steps: FoldersToScan settles the folders and their
 * order, then ScanDirectory matches the names in each. Folders and files that cannot be read are
 * skipped without a message, so an empty result can mean an unreadable root as well as no match.
 * Sorting the names makes the order repeatable.
 */
#include "downloader/directory_scan.h"

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>

#include <algorithm>
#include <set>
#include <utility>

namespace corvane {

namespace {

using FolderId = std::pair<dev_t, ino_t>;

std::vector<std::string> SortedNames(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = opendir(folder.c_str());
    if (!dir) return names;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        // Without this test the recursion would climb through ".." into folders above the root.
        if (name != "." && name != "..") names.push_back(name);
    }
    closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

// A folder is added after the call for its subfolders returns: with a, a/b and c below the root,
// the order is a/b, a, c.
void ListBelow(const std::string& folder, std::set<FolderId>& seen, std::vector<std::string>& out) {
    for (const std::string& name : SortedNames(folder)) {
        const std::string path = folder + "/" + name;
        struct stat st {};
        // stat follows links, so a link to a folder counts as one, and a broken link fails here
        // and is skipped.
        if (stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) continue;
        // Device and inode identify a folder whichever path led to it; insert reports false for
        // one already seen.
        if (!seen.insert({st.st_dev, st.st_ino}).second) continue;
        ListBelow(path, seen, out);
        out.push_back(path);
    }
}

// "/data//" becomes "/data", so joined paths get a single separator; the size test keeps "/"
// itself.
std::string WithoutTrailingSeparators(std::string root) {
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    return root;
}

}  // namespace

std::vector<std::string> FoldersToScan(const std::string& rootIn, bool recursive) {
    const std::string root = WithoutTrailingSeparators(rootIn);
    std::vector<std::string> folders;
    struct stat st {};
    if (stat(root.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return folders;
    if (recursive) {
        // The root is marked as seen from the start, so a link back to it is not listed as a
        // subfolder.
        std::set<FolderId> seen{{st.st_dev, st.st_ino}};
        ListBelow(root, seen, folders);
    }
    folders.push_back(root);
    return folders;
}

std::vector<ScannedFile> ScanDirectory(const std::string& root, bool recursive,
                                       const std::string& pattern) {
    std::vector<ScannedFile> files;
    for (const std::string& folder : FoldersToScan(root, recursive)) {
        for (const std::string& name : SortedNames(folder)) {
            // With FNM_PERIOD a leading dot must be matched by a dot in the pattern: "*" does not
            // find ".profile".
            if (fnmatch(pattern.c_str(), name.c_str(), FNM_PERIOD) != 0) continue;
            const std::string path = folder + "/" + name;
            struct stat st {};
            if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
            files.push_back({path, static_cast<uint64_t>(st.st_size)});
        }
    }
    return files;
}

}  // namespace corvane
