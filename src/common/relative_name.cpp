#include "common/relative_name.h"

#include <cctype>

namespace corvane {

namespace {

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

bool IsWindowsStyle(std::string_view path) {
    return (path.size() >= 2 && path[1] == ':') || path.find('\\') != std::string_view::npos;
}

// First folder of an absolute POSIX path with its slashes ("/home/"), or the
// path itself when it has only one level.
std::string_view PosixRoot(std::string_view path) {
    size_t next = path.find('/', 1);
    return next == std::string_view::npos ? path : path.substr(0, next + 1);
}

std::string RelativeFromCommonPrefix(const std::string& file, const std::string& dir) {
    size_t pos = 0;
    while (pos < dir.size() && pos < file.size() &&
           (IsSeparator(file[pos]) || file[pos] == dir[pos]))
        ++pos;
    while (pos > 0 && !IsSeparator(dir[pos - 1])) --pos;

    std::string result;
    for (size_t i = pos; i < dir.size(); ++i)
        if (IsSeparator(dir[i])) result += "../";
    for (size_t i = pos; i < file.size(); ++i) result += file[i] == '\\' ? '/' : file[i];
    return result;
}

}  // namespace

std::string RelativeName(std::string_view filePath, std::string_view directory) {
    std::string file(filePath);
    std::string dir(directory);
    const bool windows = IsWindowsStyle(dir) || IsWindowsStyle(file);
    if (dir.empty() || !IsSeparator(dir.back())) dir += windows ? '\\' : '/';

    if (windows) {
        if (!file.empty())
            file[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(file[0])));
        dir[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(dir[0])));
        if (file == dir) return "";
        if (file.empty() || file[0] != dir[0]) return file;
    } else {
        if (file == dir) return "";
        if (file.empty() || file[0] != '/' || PosixRoot(file) != PosixRoot(dir)) return file;
    }
    return RelativeFromCommonPrefix(file, dir);
}

}  // namespace corvane
