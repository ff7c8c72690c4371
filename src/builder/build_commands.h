#pragma once
// The build commands of the main frame (Build, Rebuild, Clean, Build binary,
// Build hex, Build disassembly, Compile file, Stop build) and the build that
// precedes a debugging session. The frame supplies its state through
// BuildHost; output reaches the Build pane only through a PaneOutputChannel.
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "builder/build_goals.h"
#include "builder/output_pane_target.h"
#include "builder/pane_output_channel.h"
#include "common/ui_bridge.h"
#include "project/project.h"
#include "shell/process_runner.h"

namespace corvane {

// What the build commands need from the main frame. Called on the thread
// that runs the commands (the GUI thread).
class BuildHost {
  public:
    virtual ~BuildHost() = default;
    virtual Project* ActiveProject() = 0;
    // The runner shared by builds and Find in Files.
    virtual CProcessRunner& Runner() = 0;
    virtual std::string ToolchainRoot() = 0;
    virtual bool IsDebugging() = 0;
    // Shows the Build pane and gives the focus back to the active document
    // view, when there is one.
    virtual void ShowBuildPane() = 0;
    // The usual save prompts for every modified document; false when the
    // user cancelled (or a document could not be saved).
    virtual bool SaveAllDocuments() = 0;
    // Title of the active document window when it shows a source document.
    virtual std::optional<std::string> ActiveSourceTitle() = 0;
    // The "Write Build Log(.blg)" preference.
    virtual bool WriteBuildLog() = 0;
};

// Whether a project's Makefile still matches the project and its files.
using MakefileCheck = std::function<bool(const Project&)>;

class BuildCommands {
  public:
    // isCurrent decides whether a build regenerates the Makefile first
    // (IsMakefileCurrent when none is given).
    BuildCommands(BuildHost& host, UiBridge& bridge, std::weak_ptr<OutputPaneTarget> buildPane,
                  MakefileCheck isCurrent = {});
    // Stops a running build and waits for its monitor.
    ~BuildCommands();
    BuildCommands(const BuildCommands&) = delete;
    BuildCommands& operator=(const BuildCommands&) = delete;

    // Whether the command may run now (the frame's enabling rules).
    bool CanRun(BuildGoal goal);
    bool CanStop();

    // Runs make for the goal once the documents are saved and the Makefile
    // matches the project and its files (regenerated when it does not;
    // Rebuild regenerates it with every dependency rule afresh). False when
    // the build did not start (not enabled, cancelled, a project file or
    // Makefile that could not be written, or the shell failed).
    bool Run(BuildGoal goal);
    void Stop();

    // Before the debugger starts: true when it may start (nothing to build,
    // or the user agreed to save and rebuild and the build could be
    // launched; this waits for that build on the calling thread).
    bool BuildBeforeDebugging();

    // The monitor's build-running flag.
    bool IsBuildRunning() const { return buildRunning_.load(); }
    // Waits until the monitor of the last build has finished.
    void WaitForMonitor();
    // Whether the last build's shell could not be started.
    bool LastStartFailed() const { return lastStartFailed_; }
    // The make command line of the last build started.
    const std::string& LastMakeCommand() const { return lastMakeCommand_; }

  private:
    bool RunMake(Project& project, const std::string& makeCommand);
    // Saves the documents, then makes sure the Makefile matches the project
    // and its files; false when the build must not start.
    bool PrepareProject(Project& project, BuildGoal goal);
    // Saves a modified project and regenerates a Makefile that no longer
    // matches the project or its files.
    MakefileResult UpdateMakefile(Project& project, BuildGoal goal);
    void WriteStartLines(const std::string& makeCommand);

    BuildHost& host_;
    std::shared_ptr<PaneOutputChannel> pane_;
    MakefileCheck isCurrent_;
    std::atomic<bool> buildRunning_{false};
    std::thread monitor_;
    bool lastStartFailed_ = false;
    std::string lastMakeCommand_;
};

// Add User Command after Build, once the dialog was left with OK: the text
// becomes the project's user command and the project counts as modified, so
// the next build regenerates the Makefile with it.
void SetUserCommand(Project& project, const std::string& command);

// The texts of the Add User Command dialog.
inline constexpr char kUserCommandTitle[] = "Add User Command";
inline constexpr char kUserCommandPrompt[] = "This Command is executed after \"Build Target\"";

}  // namespace corvane
