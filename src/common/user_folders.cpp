#include "common/user_folders.h"

#include <cstdlib>
#include <filesystem>

namespace corvane {

std::string UserBaseFolder(const char* variable, const char* belowHome) {
    const char* named = std::getenv(variable);
    // The rules ignore a relative value: it would depend on the current folder.
    if (named && *named == '/') return named;
    const char* home = std::getenv("HOME");
    return (std::filesystem::path(home ? home : ".") / belowHome).string();
}

}  // namespace corvane
