#pragma once
// The keys of a project file's [Project] section in the order the writer
// puts them, with the field each one holds; the reader and the writer share
// this table so that the two cannot drift apart.
#include <span>
#include <string>
#include <vector>

#include "project/project.h"

namespace corvane {

struct ProjectKey {
    enum class Kind { Version, Type, Text, Bool, Level, List };
    const char* key;
    Kind kind;
    std::string Project::*text = nullptr;
    bool Project::*flag = nullptr;
    std::vector<std::string> Project::*list = nullptr;
};

std::span<const ProjectKey> ProjectSectionKeys();

}  // namespace corvane
