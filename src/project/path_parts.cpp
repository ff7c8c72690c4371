#include "project/path_parts.h"

#include <filesystem>

namespace corvane {

PathParts SplitPath(std::string_view path) {
    PathParts parts;
    size_t slash = path.rfind('/');
    size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    parts.directory = std::string(path.substr(0, nameStart));
    std::string_view name = path.substr(nameStart);
    size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) {
        parts.baseName = std::string(name);
    } else {
        parts.baseName = std::string(name.substr(0, dot));
        parts.extension = std::string(name.substr(dot));
    }
    return parts;
}

std::string AbsolutePath(std::string_view path) {
    if (path.starts_with('/')) return std::string(path);
    std::error_code ec;
    auto absolute = std::filesystem::absolute(std::filesystem::path(path), ec);
    return ec ? std::string(path) : absolute.string();
}

std::string JoinPath(std::string_view dir, std::string_view name) {
    if (dir.empty()) return std::string(name);
    return WithTrailingSlash(dir) + std::string(name);
}

std::string WithTrailingSlash(std::string_view dir) {
    if (dir.empty()) return "";
    std::string out(dir);
    while (out.size() > 1 && out.back() == '/') out.pop_back();
    if (out != "/") out += '/';
    return out;
}

}  // namespace corvane
