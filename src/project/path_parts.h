#pragma once
// Splitting and joining of the file paths that projects and solutions keep.
#include <string>
#include <string_view>

namespace corvane {

struct PathParts {
    std::string directory;  // ends in "/" ("" when the path has no folder)
    std::string baseName;   // file name without its extension
    std::string extension;  // from the last "." of the file name on, "" when none
};

PathParts SplitPath(std::string_view path);

// The path made absolute against the current directory, without resolving links.
std::string AbsolutePath(std::string_view path);

// dir + "/" + name, without doubling a "/" that dir already ends in.
std::string JoinPath(std::string_view dir, std::string_view name);

// The directory with exactly one "/" at its end ("" stays "").
std::string WithTrailingSlash(std::string_view dir);

}  // namespace corvane
