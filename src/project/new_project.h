#pragma once
// Creation of a new project together with a solution of the same name, once
// a wizard has filled the project in: the directories, the wizard's files,
// the project file with its Makefile, the solution file, and the workspace's
// open solution.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "project/project.h"
#include "project/solution_workspace.h"

namespace corvane {

struct NewProjectRequest {
    std::string directory;  // as typed in the dialog
    std::string name;
    bool makeProjectDirectory = true;
};

// The folder the New Project dialog offers: the one used last, unless there
// is none or it lies in the program's install folder (where a user's files
// do not belong); then the user's home folder.
std::string SuggestedProjectFolder(const std::string& lastUsed, const std::string& installDir,
                                   const std::string& home);

// The typed directory without trailing "/" (the root stays "/").
std::string TrimmedDirectory(const std::string& directory);

// The directory that becomes the project's and the solution's.
std::string NewProjectDirectory(const NewProjectRequest& request);

// Why the request cannot be carried out, in words for the user, or "" when
// it can: a name that cannot name a file, no directory, or a project or
// solution of that name already in the directory (it would be overwritten).
std::string CheckNewProjectRequest(const NewProjectRequest& request);

// Writes the wizard's files into the project directory; false stops the
// creation (the wizard has told the user why).
using WizardFileWriter = std::function<bool(const std::string& projectDirectory)>;

// Carries out the request for a project the wizard accepted: on success the
// new solution is the workspace's open one, its folder is the current
// directory, and its file path is returned. Nothing is opened when a
// directory cannot be created or a file cannot be written (the user is told).
std::optional<std::string> CreateNewProject(const NewProjectRequest& request,
                                            std::unique_ptr<Project> project,
                                            const WizardFileWriter& writeFiles,
                                            SolutionWorkspace& workspace);

}  // namespace corvane
