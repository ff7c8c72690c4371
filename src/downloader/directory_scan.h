#pragma once
// The downloader's directory scan: files matching a pattern in a folder and,
// when asked, in all folders below it.
#include <cstdint>
#include <string>
#include <vector>

namespace corvane {

struct ScannedFile {
    std::string path;  // full path
    uint64_t size = 0;
};

// Lists the folders to search: with recursion every folder below root, depth
// first, each after its own subfolders, and root itself last. Links to
// folders are followed, but a folder already listed is never entered again,
// so a link that points back up cannot loop. Names within a folder are taken
// in sorted order.
std::vector<std::string> FoldersToScan(const std::string& root, bool recursive);

// The regular files (and links to them) whose names match the shell
// pattern, folder by folder in the order of FoldersToScan.
std::vector<ScannedFile> ScanDirectory(const std::string& root, bool recursive,
                                       const std::string& pattern);

}  // namespace corvane
