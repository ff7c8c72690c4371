/*
 * Works out where the page copy and its banner sit on disk; both the writer and the picture lookup
 * take the root from the caller.
 */
#include "startpage/start_page_file.h"

#include <filesystem>

#include "common/atomic_file.h"
#include "common/user_folders.h"
#include "shell/banner_library.h"

namespace corvane {

namespace fs = std::filesystem;

std::string StartPageUserRoot() {
    return (fs::path(UserBaseFolder("XDG_CACHE_HOME", ".cache")) / "Orrinex" / "Corvane R2")
               .string() +
           "/";
}

bool WriteStartPageFile(const std::string& root, const std::string& text) {
    const fs::path file = fs::path(root) / kStartPageFileName;
    // This error code is not looked at: the write below alone decides the result.
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    return WriteFileAtomically(file.string(), text);
}

std::string BannerPicturePath(const std::string& root, const std::string& installDir) {
    const fs::path own = fs::path(root) / kBannerFileName;
    // With an error code the check does not throw, so an unreadable picture counts as absent.
    std::error_code ec;
    if (fs::is_regular_file(own, ec)) return own.string();
    return (fs::path(installDir) / kBannerFileName).string();
}

}  // namespace corvane
