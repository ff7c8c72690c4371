#pragma once
// The main frame's commands on the active project's settings: the Project
// Settings dialog and the Project Files sheet, which keeps the solution
// explorer and the class view in step with the lists it changes.
#include "project/ui/frame_solution_hosts.h"

namespace corvane {

class FrameClassView;
class SettingsStore;
class SolutionWorkspace;

class FrameProjectCommands {
  public:
    struct Parts {
        SolutionWorkspace& workspace;
        SettingsStore& store;
        wxWindow* dialogParent;
        FileRoutes files;
        FrameClassView& classView;
        FrameSolutionCommandHost& solutionHost;  // reaches the solution explorer
    };
    explicit FrameProjectCommands(Parts parts) : parts_(std::move(parts)) {}

    void OnProjectSettings();
    void OnProjectFiles();

  private:
    Parts parts_;
};

}  // namespace corvane
