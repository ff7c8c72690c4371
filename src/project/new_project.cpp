#include "project/new_project.h"

#include <filesystem>

#include "common/show_message.h"
#include "project/path_parts.h"

namespace corvane {

namespace {

namespace fs = std::filesystem;

bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

// The name becomes a file name, a folder name and a line of the solution
// file.
bool IsUsableName(const std::string& name) {
    if (name == "." || name == "..") return false;
    for (unsigned char c : name)
        if (c == '/' || c < 0x20 || c == 0x7F) return false;
    return true;
}

bool MakeDirectory(const std::string& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (fs::is_directory(dir, ec)) return true;
    ShowMessage("Cannot create the directory " + dir, MessageKind::Stop);
    return false;
}

}  // namespace

std::string SuggestedProjectFolder(const std::string& lastUsed, const std::string& installDir,
                                   const std::string& home) {
    const std::string last = TrimmedDirectory(lastUsed);
    const std::string install = TrimmedDirectory(installDir);
    const bool inInstall =
        !install.empty() && (last == install || last.rfind(install + "/", 0) == 0);
    return last.empty() || inInstall ? home : lastUsed;
}

std::string TrimmedDirectory(const std::string& directory) {
    std::string dir = directory;
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

std::string NewProjectDirectory(const NewProjectRequest& request) {
    std::string dir = AbsolutePath(TrimmedDirectory(request.directory));
    return request.makeProjectDirectory ? JoinPath(dir, request.name) : dir;
}

std::string CheckNewProjectRequest(const NewProjectRequest& request) {
    if (request.name.empty()) return "Please enter a project name.";
    if (!IsUsableName(request.name))
        return "A project name cannot hold \"/\" or control characters, nor be \".\" or \"..\".";
    if (request.directory.empty()) return "Please choose a directory.";
    std::string dir = NewProjectDirectory(request);
    for (const char* extension : {".epj", ".esl"}) {
        std::string path = JoinPath(dir, request.name + extension);
        if (Exists(path)) return path + " already exists.";
    }
    return "";
}

std::optional<std::string> CreateNewProject(const NewProjectRequest& request,
                                            std::unique_ptr<Project> project,
                                            const WizardFileWriter& writeFiles,
                                            SolutionWorkspace& workspace) {
    const std::string dir = NewProjectDirectory(request);
    if (!MakeDirectory(dir)) return std::nullopt;
    project->name = request.name;
    project->directory = WithTrailingSlash(dir);
    project->filePath = JoinPath(dir, request.name + ".epj");
    if (writeFiles && !writeFiles(dir)) return std::nullopt;

    // Written before the solution refers to it; the Makefile's dependency
    // scan reads the wizard's sources.
    // A Makefile the wizard's files do not allow is reported and made again
    // at the next save; the project exists all the same.
    if (!project->ProjectSave()) return std::nullopt;
    auto solution = std::make_unique<Solution>();
    solution->directory = WithTrailingSlash(dir);
    solution->name = request.name;
    solution->filePath = JoinPath(dir, request.name + ".esl");
    solution->AppendEntry(request.name, std::move(project));
    solution->SetActive(0);
    if (!solution->SolutionSave(std::nullopt)) return std::nullopt;
    std::string path = solution->filePath;
    workspace.SetOpenSolution(std::move(solution));
    return path;
}

}  // namespace corvane
