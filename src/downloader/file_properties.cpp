#include "downloader/file_properties.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace corvane {

namespace {

const char* Kind(mode_t mode) {
    if (S_ISREG(mode)) return "file";
    if (S_ISDIR(mode)) return "folder";
    if (S_ISFIFO(mode)) return "pipe";
    if (S_ISSOCK(mode)) return "socket";
    if (S_ISLNK(mode)) return "link";
    return "device";
}

}  // namespace

std::string FilePropertiesText(const std::string& path) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0) return path + "\n" + std::strerror(errno);
    char modified[64] = "";
    const time_t when = st.st_mtime;
    struct tm local {};
    if (localtime_r(&when, &local))
        std::strftime(modified, sizeof modified, "%Y-%m-%d %H:%M:%S", &local);
    char text[256];
    std::snprintf(text, sizeof text,
                  "\nKind: %s\nSize: %llu bytes\nModified: %s\nPermissions: %04o", Kind(st.st_mode),
                  static_cast<unsigned long long>(st.st_size), modified,
                  static_cast<unsigned>(st.st_mode & 07777));
    return path + text;
}

}  // namespace corvane
