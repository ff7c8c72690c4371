#include "project/solution_open.h"

#include <algorithm>
#include <filesystem>

#include "common/atomic_file.h"
#include "common/show_message.h"
#include "project/path_parts.h"
#include "project/solution_file_format.h"

namespace corvane {

namespace fs = std::filesystem;

std::string EntryProjectFilePath(const std::string& solutionDirectory,
                                 const std::string& entryName) {
    std::string entry = entryName;
    std::replace(entry.begin(), entry.end(), '\\', '/');
    size_t slash = entry.rfind('/');
    std::string last = slash == std::string::npos ? entry : entry.substr(slash + 1);
    fs::path folder(solutionDirectory);
    if (slash != std::string::npos) folder /= entry.substr(0, slash + 1);

    std::error_code ec;
    fs::path resolved = fs::canonical(folder, ec);
    std::string dir = ec ? folder.lexically_normal().string() : resolved.string();
    return JoinPath(dir, last + ".epj");
}

bool Solution::SolutionOpen(const std::string& path) {
    SetFilePath(path);
    std::string bytes;
    std::error_code ec;
    if (!fs::is_regular_file(filePath, ec) || !ReadWholeFile(filePath, bytes)) {
        ShowMessage(filePath + "\nCannot Open File", MessageKind::Stop);
        return false;
    }
    if (!IsSolutionFileText(bytes)) {
        ShowMessage(
            filePath + "\nThis is not a solution file that Corvane can read: it is left as it is.",
            MessageKind::Stop);
        return false;
    }
    if (!ReadSolutionText(bytes, *this)) return false;

    for (auto& entry : projects) {
        std::string projectPath = EntryProjectFilePath(directory, entry->name);
        auto project = std::make_unique<Project>();
        if (!project->ProjectOpen(projectPath)) {
            // Ending the program here would throw away the user's unsaved
            // work elsewhere; the open fails like any other instead.
            ShowMessage("Failed to open project : " + projectPath + " \nPlease Restart Corvane");
            return false;
        }
        project->ProjectModified = false;
        project->ProjectListModified = false;
        entry->project = std::move(project);
    }
    modified = false;
    return true;
}

std::thread StartSolutionOpen(std::shared_ptr<Solution> solution, std::string path,
                              UiBridge& bridge) {
    return std::thread([solution = std::move(solution), path = std::move(path), &bridge] {
        bool loaded = solution->SolutionOpen(path);
        bridge.SendAndWait(kMsgSolutionOpen, loaded ? 1 : 0, 0);
    });
}

}  // namespace corvane
