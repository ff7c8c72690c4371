#include "builder/build_commands.h"

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <utility>

#include "builder/build_monitor.h"
#include "builder/makefile_generator.h"
#include "common/show_message.h"
#include "shell/toolchain_env.h"

namespace corvane {

namespace {

constexpr char kFailedToStart[] = " Failed to make process";
constexpr char kRebuildQuestion[] =
    "Project is modified .\r\nwould you like Save project and Rebuild?";

bool FileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

// One level only: the project names folders inside its own directory.
void MakeDirectory(const std::string& dir) {
    if (!dir.empty()) ::mkdir(dir.c_str(), 0777);
}

std::string InProjectDirectory(const Project& project, const std::string& path) {
    return !path.empty() && path.front() == '/' ? path : project.directory + path;
}

}  // namespace

// What a build's Makefile job is given and what it found.
struct BuildCommands::PreparedMakefile {
    std::shared_ptr<Project> project;            // a copy the job may use alone
    std::optional<DependencyRescan> regenerate;  // made anew whatever the check says
    MakefileResult result = MakefileResult::Written;
    bool fitsProject = false;  // what a failed scan leaves still fits the project
};

BuildCommands::BuildCommands(BuildHost& host, UiBridge& bridge,
                             std::weak_ptr<OutputPaneTarget> buildPane, BackgroundJobs& jobs,
                             MakefileCheck isCurrent)
    : host_(host),
      bridge_(bridge),
      pane_(PaneOutputChannel::Create(bridge, std::move(buildPane))),
      jobs_(jobs),
      isCurrent_(isCurrent ? std::move(isCurrent) : MakefileCheck(IsMakefileCurrent)) {}

BuildCommands::~BuildCommands() {
    if (buildRunning_.load()) host_.Runner().Stop(kStoppedExitStatus);
    WaitForMonitor();
}

bool BuildCommands::CanRun(BuildGoal goal) {
    Project* project = host_.ActiveProject();
    if (!project || preparing_ || host_.Runner().IsRunning() || host_.IsDebugging()) return false;
    if (goal == BuildGoal::Binary) return project->executable;
    if (goal == BuildGoal::CompileFile) {
        const auto title = host_.ActiveSourceTitle();
        return title && IsProjectSourceTitle(*project, *title);
    }
    return true;
}

bool BuildCommands::CanStop() {
    // The runner is shared with Find in Files: only a build is ours to stop.
    if (!host_.ActiveProject() || host_.IsDebugging()) return false;
    // While the monitor reads, the runner's program is the build's, even
    // after make itself has ended.
    return preparing_ || buildRunning_.load();
}

bool BuildCommands::Run(BuildGoal goal) {
    if (!CanRun(goal)) return false;
    Project& project = *host_.ActiveProject();
    std::string title;
    if (goal == BuildGoal::CompileFile) title = host_.ActiveSourceTitle().value_or("");
    host_.ShowBuildPane();
    // The documents first: the Makefile's dependency rules are read from
    // the files as they will be compiled.
    if (!host_.SaveAllDocuments()) return false;
    auto makefile = std::make_shared<PreparedMakefile>();
    if (!SaveProjectForBuild(project, goal, *makefile)) return false;

    preparing_ = true;
    stopRequested_ = false;
    auto started = std::make_shared<std::optional<bool>>();
    jobs_.Submit(
        [makefile, isCurrent = isCurrent_] {
            Project& copy = *makefile->project;
            if (makefile->regenerate)
                makefile->result = RegenerateMakefile(copy, *makefile->regenerate);
            else if (!isCurrent(copy))
                // A source or one of the files its rule names changed since
                // the Makefile was written, or the project changed unmarked.
                makefile->result = RegenerateMakefile(copy);
            makefile->fitsProject =
                makefile->result == MakefileResult::ScanFailed && MakefileFitsProject(copy);
        },
        [self = std::weak_ptr<BuildCommands*>(self_), makefile, goal, title, started] {
            if (const auto alive = self.lock())
                *started = (*alive)->FinishPreparing(*makefile, goal, title);
        });
    // Jobs that run at once have started make (or not) by now.
    return started->value_or(true);
}

bool BuildCommands::SaveProjectForBuild(Project& project, BuildGoal goal,
                                        PreparedMakefile& makefile) {
    const bool rebuild = goal == BuildGoal::Rebuild;
    const bool makefileThere = FileExists(MakefilePath(project));
    if (rebuild || project.ProjectModified || !makefileThere) {
        project.ProjectModified = true;
        // A project file of the earlier format that the user chose not to
        // convert stays as it is; the Makefile is made from it all the same.
        if (!project.FileIsInOldFormat() && !project.WriteProjectFile()) return false;
        // Rebuild makes every dependency rule afresh.
        makefile.regenerate = rebuild ? DependencyRescan::All : DependencyRescan::Changed;
    }
    makefile.project = std::make_shared<Project>(project);
    return true;
}

bool BuildCommands::FinishPreparing(const PreparedMakefile& makefile, BuildGoal goal,
                                    const std::string& title) {
    // Cleared only now, so the build never counts as ended before make ran.
    const bool started = StartPreparedBuild(makefile, goal, title);
    preparing_ = false;
    if (!started) startDebugger_ = nullptr;
    return started;
}

bool BuildCommands::StartPreparedBuild(const PreparedMakefile& makefile, BuildGoal goal,
                                       const std::string& title) {
    Project* project = host_.ActiveProject();
    // Stopped meanwhile, or the solution or its active project changed.
    if (stopRequested_ || !project || project->filePath != makefile.project->filePath) return false;
    const MakefileResult result = makefile.result;
    if (result != MakefileResult::Written) project->ProjectModified = true;
    // A source that does not preprocess fails its scan; make on the Makefile
    // as it was then shows the compiler's error where errors belong.
    if (result != MakefileResult::Written &&
        !(result == MakefileResult::ScanFailed && makefile.fitsProject))
        return false;
    // Only now: the folders' names have been found to lie in the project.
    MakeDirectory(InProjectDirectory(*project, project->objectDir));
    MakeDirectory(InProjectDirectory(*project, project->outputDir));
    return RunMake(*project, BuildCommandText(host_.ToolchainRoot(), *project, goal, title));
}

void BuildCommands::WriteStartLines(const std::string& makeCommand) {
    RichTextWriter writer;
    writer.Size(kPaneHalfPoints).Blue().Append(kBuildStartLine).Bold().Append(makeCommand);
    pane_->Write(writer);
}

bool BuildCommands::RunMake(Project& project, const std::string& makeCommand) {
    // The runner must not start while the last build's monitor still reads.
    WaitForMonitor();
    lastMakeCommand_ = makeCommand;
    pane_->Clear();
    WriteStartLines(lastMakeCommand_);

    CProcessRunner& runner = host_.Runner();
    lastStartFailed_ = !runner.Start(BuildShellCommandLine(host_.ToolchainRoot(), lastMakeCommand_),
                                     project.directory);
    if (lastStartFailed_) {
        ShowMessage(kFailedToStart);
        return false;
    }
    BuildMonitorSetup setup;
    setup.pane = pane_;
    setup.buildRunning = &buildRunning_;
    if (host_.WriteBuildLog()) setup.logPath = project.directory + kBuildLogName;
    setup.ended = [this, self = std::weak_ptr<BuildCommands*>(self_)](int exitStatus) {
        bridge_.Post([self, exitStatus] {
            if (const auto alive = self.lock()) (*alive)->BuildEnded(exitStatus);
        });
    };
    monitor_ = StartBuildMonitor(runner, std::move(setup));
    return true;
}

void BuildCommands::BuildEnded(int exitStatus) {
    auto startDebugger = std::exchange(startDebugger_, nullptr);
    if (startDebugger && exitStatus == 0) startDebugger();
}

void BuildCommands::Stop() {
    if (!CanStop()) return;
    if (preparing_) {
        stopRequested_ = true;
        return;
    }
    // Queued first: once the runner counts as stopped, the monitor drains
    // the pipe and writes its completion line, which must come after this.
    RichTextWriter writer;
    writer.Size(kPaneHalfPoints).Red().Append(kBuildStoppedLine);
    pane_->Write(writer);
    host_.Runner().Stop(kStoppedExitStatus);
}

void BuildCommands::WaitForMonitor() {
    if (monitor_.joinable()) monitor_.join();
}

void BuildCommands::BuildBeforeDebugging(std::function<void()> startDebugger) {
    Project* project = host_.ActiveProject();
    if (!project) return;
    const bool documentsSaved = host_.SaveAllDocuments();
    const std::string target = InProjectDirectory(*project, project->outputDir + project->target);
    if (!project->ProjectModified && documentsSaved && FileExists(target)) return startDebugger();
    if (ShowMessage(kRebuildQuestion, MessageKind::YesNo) != MessageAnswer::Yes) return;
    project->ProjectModified = true;
    startDebugger_ = std::move(startDebugger);
    // The debugger starts once the build has ended, from BuildEnded.
    if (!Run(BuildGoal::Build)) startDebugger_ = nullptr;
}

void SetUserCommand(Project& project, const std::string& command) {
    project.userCommand = command;
    project.ProjectModified = true;
}

}  // namespace corvane
