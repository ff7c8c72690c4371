#include "project/solution_workspace.h"

#include <sys/stat.h>

#include <filesystem>

#include "common/atomic_file.h"
#include "common/maker_info.h"
#include "common/relative_name.h"
#include "common/show_message.h"
#include "project/path_parts.h"
#include "project/solution_file_format.h"
#include "project/solution_open.h"

namespace corvane {

namespace {

bool IsDirectory(const std::string& dir) {
    std::error_code ec;
    return !dir.empty() && std::filesystem::is_directory(dir, ec);
}

std::string WithoutTrailingSlashes(std::string dir) {
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

}  // namespace

SolutionWorkspace::SolutionWorkspace(UiBridge& bridge, RecentSolutionList& recent)
    : bridge_(bridge), recent_(recent) {}

SolutionWorkspace::~SolutionWorkspace() {
    if (loader_.joinable()) loader_.detach();
}

bool SolutionWorkspace::BeginOpen(const std::string& path) {
    if (solution_ || loading_) return false;
    // The previous worker has delivered its result; it may still be returning.
    if (loader_.joinable()) loader_.detach();
    loading_ = std::make_shared<Solution>();
    loading_->SetFilePath(path);
    openingDirectory_ = loading_->directory;
    loader_ = StartSolutionOpen(loading_, path, bridge_);
    return true;
}

std::optional<OpenedSolution> SolutionWorkspace::FinishOpen(bool loaded) {
    std::shared_ptr<Solution> solution = std::move(loading_);
    loading_.reset();
    if (!solution) return std::nullopt;
    if (!loaded) {
        ShowMessage("Failed to open \"" + solution->filePath + " \"");
        recent_.RemoveRecentSolution(solution->filePath);
        return std::nullopt;
    }
    solution_ = std::move(solution);
    recent_.AddRecentSolution(solution_->filePath);
    return OpenedSolution{solution_->lastOpenedFile, solution_->lastOpenedLine};
}

void SolutionWorkspace::WaitForLoader() {
    if (loader_.joinable() && loader_.get_id() != std::this_thread::get_id()) loader_.join();
}

bool SolutionWorkspace::CreateBlankSolution(const std::string& dir, const std::string& name,
                                            bool makeDirectory) {
    if (solution_ || loading_ || name.empty()) return false;
    std::string folder = AbsolutePath(dir);
    if (makeDirectory) {
        folder = WithoutTrailingSlashes(folder);
        if (IsDirectory(folder)) {
            folder = JoinPath(folder, name);
            ::mkdir(folder.c_str(), 0777);
        }
    }
    if (!IsDirectory(folder)) {
        ShowMessage("Invalid Directory : " + folder);
        return false;
    }
    auto solution = std::make_unique<Solution>();
    solution->directory = folder;
    solution->name = name;
    solution->filePath = JoinPath(folder, name + ".esl");
    if (!solution->SolutionSave(std::nullopt)) return false;
    recent_.AddRecentSolution(solution->filePath);
    solution_ = std::move(solution);
    return true;
}

std::optional<std::string> SolutionWorkspace::SolutionFileForProject(
    const std::string& projectFilePath) {
    // No solution file is left behind for a file that is no project.
    if (ReportNotAProjectFile(AbsolutePath(projectFilePath))) return std::nullopt;
    PathParts parts = SplitPath(AbsolutePath(projectFilePath));
    std::string solutionPath = parts.directory + parts.baseName + ".esl";
    std::error_code ec;
    if (!std::filesystem::exists(solutionPath, ec)) {
        if (!WriteFileAtomically(solutionPath, SingleProjectSolutionText(parts.baseName))) {
            ShowMessage("Error #0007: Please Contact " + ShownMakerAddresses().support);
            return std::nullopt;
        }
    } else if (ShowMessage("Solution file is exist.\nWould you like to open it?",
                           MessageKind::OkCancel, MessageAnswer::Ok) != MessageAnswer::Ok) {
        return std::nullopt;
    }
    return solutionPath;
}

ProjectEntry* SolutionWorkspace::InsertProject(const std::string& projectFilePath) {
    if (!solution_) return nullptr;
    if (solution_->FindByProjectPath(AbsolutePath(projectFilePath))) {
        ShowMessage(" " + projectFilePath + " is already in Currunt Solution");
        return nullptr;
    }
    auto project = std::make_unique<Project>();
    if (!project->ProjectOpen(projectFilePath)) {
        ShowMessage(projectFilePath + " is a invaild Project file");
        return nullptr;
    }
    std::string entryName = RelativeName(project->directory, solution_->directory) +
                            SplitPath(project->filePath).baseName;
    bool first = solution_->projects.empty();
    ProjectEntry& entry = solution_->AppendEntry(std::move(entryName), std::move(project));
    if (first) solution_->SetActive(0);
    solution_->modified = true;
    return &entry;
}

bool SolutionWorkspace::SelectActive(int index) {
    return solution_ && solution_->SetActive(index);
}

int SolutionWorkspace::RemoveProject(int index) {
    return solution_ ? solution_->RemoveEntry(index) : -1;
}

void SolutionWorkspace::Save(const std::optional<ActiveSourceView>& view) {
    if (solution_) solution_->SolutionSave(view);
}

bool SolutionWorkspace::Close(const std::optional<ActiveSourceView>& view) {
    if (!solution_) return true;
    if (!solution_->SolutionSave(view) &&
        ShowMessage(kDiscardUnsavedQuestion, MessageKind::YesNo) != MessageAnswer::Yes)
        return false;
    solution_.reset();
    return true;
}

void SolutionWorkspace::SetOpenSolution(std::unique_ptr<Solution> solution) {
    solution_ = std::move(solution);
}

}  // namespace corvane
