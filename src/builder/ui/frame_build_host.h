#pragma once
// The main frame's parts as the build commands see them.
#include <atomic>
#include <optional>
#include <string>

#include "builder/build_commands.h"

class wxDocManager;

namespace corvane {

class FramePanes;
class SolutionWorkspace;
struct AppSettings;

class FrameBuildHost : public BuildHost {
  public:
    struct Parts {
        SolutionWorkspace& workspace;
        CProcessRunner& runner;
        // "" means the build shell, make and the cross tools come from the
        // search path.
        const std::string& toolchainRoot;
        // Whether a debugging session is on; set by the session's threads.
        const std::atomic<bool>& debugging;
        wxDocManager& documents;
        FramePanes& panes;
        const AppSettings& settings;
    };
    explicit FrameBuildHost(Parts parts) : parts_(parts) {}

    Project* ActiveProject() override;
    CProcessRunner& Runner() override { return parts_.runner; }
    std::string ToolchainRoot() override { return parts_.toolchainRoot; }
    bool IsDebugging() override { return parts_.debugging; }
    void ShowBuildPane() override;
    bool SaveAllDocuments() override;
    std::optional<std::string> ActiveSourceTitle() override;
    bool WriteBuildLog() override;

  private:
    Parts parts_;
};

}  // namespace corvane
