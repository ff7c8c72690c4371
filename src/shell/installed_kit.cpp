#include "shell/installed_kit.h"

#include <unistd.h>

#include <filesystem>

#include "common/text_util.h"

namespace corvane {

std::string FindInstallDirectory() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || !exe.has_parent_path()) return "";
    std::string dir = exe.parent_path().string();
    return dir.empty() || dir.back() == '/' ? dir : dir + "/";
}

std::string KitBesideInstallDirectory(const std::string& installDir) {
    if (installDir.empty()) return "";
    std::error_code ec;
    const auto bin = std::filesystem::weakly_canonical(
        std::filesystem::path(installDir) / ".." / "toolchain" / "bin", ec);
    if (ec || !std::filesystem::is_directory(bin, ec)) return "";
    // A kit folder holds the board launcher; an unrelated folder of that
    // name must not come first on the search path.
    if (::access((bin / "tessel-board").c_str(), X_OK) != 0) return "";
    return bin.string();
}

std::string PathWithKitFirst(const std::string& path, const std::string& kitBin) {
    for (const auto& entry : TokenSplit(path, ":"))
        if (entry == kitBin) return path;
    return path.empty() ? kitBin : kitBin + ":" + path;
}

}  // namespace corvane
