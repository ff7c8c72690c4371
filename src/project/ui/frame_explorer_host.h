#pragma once
// The main frame's parts as the solution explorer tree sees them.
#include <functional>
#include <string>

#include "project/ui/frame_solution_hosts.h"
#include "project/ui/solution_explorer.h"

namespace corvane {

class FrameClassView;

class FrameExplorerHost : public SolutionExplorerHost {
  public:
    // endProgram closes the main window; projectSettings shows the active
    // project's settings.
    FrameExplorerHost(FileRoutes files, FramePanes& panes, SolutionCommands& commands,
                      FrameClassView& classView, std::function<void()> endProgram,
                      std::function<void()> projectSettings)
        : files_(std::move(files)),
          panes_(panes),
          commands_(commands),
          classView_(classView),
          endProgram_(std::move(endProgram)),
          projectSettings_(std::move(projectSettings)) {}

    bool ChooseFilesToOpen(std::string& paths, const std::string& title, long flags, bool open,
                           const std::string& filter) override;
    OpenResult OpenDocumentFile(const std::string& path) override;
    void ShowExplorerPane() override;
    void ShowSolutionProperties() override;
    void ShowProjectSettings() override { projectSettings_(); }
    void SourceFileAdded(Project& project, const std::string& storedName) override;
    void SourceFileRemoved(Project& project, const std::string& storedName) override;
    void EndProgram() override;

  private:
    FileRoutes files_;
    FramePanes& panes_;
    SolutionCommands& commands_;
    FrameClassView& classView_;
    std::function<void()> endProgram_;
    std::function<void()> projectSettings_;
};

}  // namespace corvane
