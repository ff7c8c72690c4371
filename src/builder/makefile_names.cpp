#include "builder/makefile_names.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace corvane {

namespace {

// Characters that make or the shell of a recipe would read as syntax; names
// holding them cannot be written into the Makefile as plain words. (A
// backslash only makes the next character plain.)
bool IsSyntaxCharacter(unsigned char c) {
    return c <= ' ' || c == 0x7f ||
           std::string_view("\"'`$;&|<>()*?[]{}!#~=%:").find(static_cast<char>(c)) !=
               std::string_view::npos;
}

std::string SyntaxProblem(const std::string& name) {
    const auto bad = std::find_if(name.begin(), name.end(), [](char c) {
        return IsSyntaxCharacter(static_cast<unsigned char>(c));
    });
    if (bad == name.end()) return "";
    const unsigned char c = static_cast<unsigned char>(*bad);
    const std::string shown =
        c <= ' ' || c == 0x7f ? "a blank or control character" : std::string("\"") + *bad + "\"";
    return name + " : a name in the Makefile must not hold " + shown;
}

// A file name that reaches a tool on its own, where a leading "-" or "@"
// would make it an option or a file of options.
std::string FileNameProblem(const std::string& name) {
    if (name.starts_with('-') || name.starts_with('@'))
        return name + " : a file name in the Makefile must not start with \"-\" or \"@\"";
    return SyntaxProblem(name);
}

// Object and output folders: relative, inside the project's folder.
std::string FolderProblem(const std::string& dir, const char* what) {
    if (const std::string syntax = FileNameProblem(dir); !syntax.empty()) return syntax;
    std::string_view rest = dir;
    bool outside = rest.starts_with('/');
    while (!outside && !rest.empty()) {
        const size_t slash = rest.find('/');
        outside = rest.substr(0, slash) == "..";
        rest = slash == std::string_view::npos ? "" : rest.substr(slash + 1);
    }
    return outside ? dir + " : the " + what + " folder must lie inside the project folder" : "";
}

// The core names the toolchain's programs, which the recipes run by name
// from the search path.
std::string CoreProblem(const std::string& core) {
    if (core.find('/') != std::string::npos)
        return core + " : a core name in the Makefile must not hold \"/\"";
    return SyntaxProblem(core);
}

std::vector<std::string> ProjectFiles(const Project& project) {
    std::vector<std::string> files = {project.name + ".epj", project.linkScript};
    for (const auto& source : project.sourceFiles) files.push_back(source.name);
    for (const auto* list : {&project.headerFiles, &project.otherFiles, &project.libraryFiles})
        files.insert(files.end(), list->begin(), list->end());
    return files;
}

bool IsProjectFile(const Project& project, const std::string& name) {
    const auto files = ProjectFiles(project);
    return std::find(files.begin(), files.end(), name) != files.end();
}

std::string TargetProblem(const Project& project) {
    if (const std::string syntax = FileNameProblem(project.target); !syntax.empty()) return syntax;
    const std::string target = project.outputDir + project.target;
    if (IsProjectFile(project, target) || target == project.makefileName)
        return target + " : the target must not be named like a file of the project";
    return "";
}

}  // namespace

std::string MakefileFileNameProblem(const Project& project) {
    const std::string& name = project.makefileName;
    const std::string extension = name.size() > 4 ? name.substr(name.size() - 4) : "";
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
        !FileNameProblem(name).empty() || extension == ".epj" || extension == ".esl" ||
        IsProjectFile(project, name))
        return name + " : invalid Makefile name";
    return "";
}

std::string MakefileNameProblem(const Project& project) {
    std::vector<std::string> problems = {
        MakefileFileNameProblem(project),
        CoreProblem(project.core),
        FolderProblem(project.objectDir, "object"),
        FolderProblem(project.outputDir, "output"),
        TargetProblem(project),
        project.linkScript.empty() ? "" : FileNameProblem(project.linkScript)};
    for (const auto& source : project.sourceFiles) problems.push_back(FileNameProblem(source.name));
    for (const auto* list : {&project.includeDirs, &project.libraryDirs})
        for (const auto& dir : *list) problems.push_back(SyntaxProblem(dir));
    for (const auto& library : project.libraryFiles) problems.push_back(FileNameProblem(library));
    const auto first = std::find_if(problems.begin(), problems.end(),
                                    [](const std::string& p) { return !p.empty(); });
    return first == problems.end() ? "" : *first;
}

}  // namespace corvane
