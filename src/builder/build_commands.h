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
#include "common/background_jobs.h"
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
    // The Makefile is brought up to date by jobs (one job after another,
    // so after the Makefiles of earlier saves); isCurrent decides whether a
    // build regenerates it first (IsMakefileCurrent when none is given) and
    // runs on the jobs' thread.
    BuildCommands(BuildHost& host, UiBridge& bridge, std::weak_ptr<OutputPaneTarget> buildPane,
                  BackgroundJobs& jobs, MakefileCheck isCurrent = {});
    // Stops a running build and waits for its monitor.
    ~BuildCommands();
    BuildCommands(const BuildCommands&) = delete;
    BuildCommands& operator=(const BuildCommands&) = delete;

    // Whether the command may run now (the frame's enabling rules).
    bool CanRun(BuildGoal goal);
    bool CanStop();

    // Runs make for the goal once the documents are saved and the Makefile
    // matches the project and its files (regenerated when it does not;
    // Rebuild regenerates it with every dependency rule afresh). Returns
    // without waiting for the Makefile: true when make started or will
    // start once it is made; false when the build did not start (not
    // enabled, cancelled, a project file or Makefile that could not be
    // written, or the shell failed) as far as known on return.
    bool Run(BuildGoal goal);
    // Stops make and everything it started, or the build still waiting for
    // its Makefile (make then never starts).
    void Stop();

    // Before the debugger starts: runs startDebugger when it may start
    // (nothing to build), or once the build the user agreed to has
    // succeeded; never waits. A build that fails or is stopped leaves the
    // Build pane in front with its errors and starts nothing.
    void BuildBeforeDebugging(std::function<void()> startDebugger);

    // From the start of a build (its Makefile included) to the end of its
    // monitor.
    bool IsBuildRunning() const { return preparing_ || buildRunning_.load(); }
    // Waits until the monitor of the last build has finished.
    void WaitForMonitor();
    // Whether the last build's shell could not be started.
    bool LastStartFailed() const { return lastStartFailed_; }
    // The make command line of the last build started.
    const std::string& LastMakeCommand() const { return lastMakeCommand_; }

  private:
    struct PreparedMakefile;
    bool RunMake(Project& project, const std::string& makeCommand);
    // Saves a modified project file; false when the build must not start.
    // What the Makefile job has to do is left in makefile.
    bool SaveProjectForBuild(Project& project, BuildGoal goal, PreparedMakefile& makefile);
    // On the main thread once the Makefile job is done: starts make when
    // the build may still go on.
    bool FinishPreparing(const PreparedMakefile& makefile, BuildGoal goal,
                         const std::string& title);
    bool StartPreparedBuild(const PreparedMakefile& makefile, BuildGoal goal,
                            const std::string& title);
    void WriteStartLines(const std::string& makeCommand);
    void BuildEnded(int exitStatus);

    BuildHost& host_;
    UiBridge& bridge_;
    std::shared_ptr<PaneOutputChannel> pane_;
    BackgroundJobs& jobs_;
    MakefileCheck isCurrent_;
    std::atomic<bool> buildRunning_{false};
    bool preparing_ = false;      // waiting for the Makefile job
    bool stopRequested_ = false;  // Stop while preparing
    std::thread monitor_;
    bool lastStartFailed_ = false;
    std::string lastMakeCommand_;
    std::function<void()> startDebugger_;  // after the build under way succeeds
    // Completions from other threads reach this object only while it lives.
    std::shared_ptr<BuildCommands*> self_ = std::make_shared<BuildCommands*>(this);
};

// Add User Command after Build, once the dialog was left with OK: the text
// becomes the project's user command and the project counts as modified, so
// the next build regenerates the Makefile with it.
void SetUserCommand(Project& project, const std::string& command);

// The texts of the Add User Command dialog.
inline constexpr char kUserCommandTitle[] = "Add User Command";
inline constexpr char kUserCommandPrompt[] = "This Command is executed after \"Build Target\"";

}  // namespace corvane
