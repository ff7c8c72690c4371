#include "builder/build_commands.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "builder/build_monitor.h"
#include "builder/makefile_generator.h"
#include "common/show_message.h"
#include "shell/toolchain_env.h"

namespace corvane {

namespace {

constexpr char kFailedToStart[] = " Failed to make process";
constexpr char kRebuildQuestion[] =
    "Project is modified .\r\nwould you like Save project and Rebuild?";
constexpr auto kDebugBuildPoll = std::chrono::milliseconds(100);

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

BuildCommands::BuildCommands(BuildHost& host, UiBridge& bridge,
                             std::weak_ptr<OutputPaneTarget> buildPane, MakefileCheck isCurrent)
    : host_(host),
      pane_(PaneOutputChannel::Create(bridge, std::move(buildPane))),
      isCurrent_(isCurrent ? std::move(isCurrent) : MakefileCheck(IsMakefileCurrent)) {}

BuildCommands::~BuildCommands() {
    if (buildRunning_.load()) host_.Runner().Stop(kStoppedExitStatus);
    WaitForMonitor();
}

bool BuildCommands::CanRun(BuildGoal goal) {
    Project* project = host_.ActiveProject();
    if (!project || host_.Runner().IsRunning() || host_.IsDebugging()) return false;
    if (goal == BuildGoal::Binary) return project->executable;
    if (goal == BuildGoal::CompileFile) {
        const auto title = host_.ActiveSourceTitle();
        return title && IsProjectSourceTitle(*project, *title);
    }
    return true;
}

bool BuildCommands::CanStop() {
    // The runner is shared with Find in Files: only a build is ours to stop.
    return host_.ActiveProject() && buildRunning_.load() && host_.Runner().IsRunning() &&
           !host_.IsDebugging();
}

bool BuildCommands::Run(BuildGoal goal) {
    if (!CanRun(goal)) return false;
    Project& project = *host_.ActiveProject();
    std::string title;
    if (goal == BuildGoal::CompileFile) title = host_.ActiveSourceTitle().value_or("");
    host_.ShowBuildPane();
    if (!PrepareProject(project, goal)) return false;
    return RunMake(project, BuildCommandText(host_.ToolchainRoot(), project, goal, title));
}

bool BuildCommands::PrepareProject(Project& project, BuildGoal goal) {
    if (::chdir(project.directory.c_str()) != 0) {
        ShowMessage("Invalid Directory : " + project.directory);
        return false;
    }
    // The documents first: the Makefile's dependency rules are read from
    // the files as they will be compiled.
    if (!host_.SaveAllDocuments()) return false;
    const MakefileResult result = UpdateMakefile(project, goal);
    // A source that does not preprocess fails its scan; make on the Makefile
    // as it was then shows the compiler's error where errors belong.
    if (result != MakefileResult::Written &&
        !(result == MakefileResult::ScanFailed && MakefileFitsProject(project)))
        return false;
    // Only now: the folders' names have been found to lie in the project.
    MakeDirectory(project.objectDir);
    MakeDirectory(project.outputDir);
    return true;
}

MakefileResult BuildCommands::UpdateMakefile(Project& project, BuildGoal goal) {
    const bool rebuild = goal == BuildGoal::Rebuild;
    if (rebuild || project.ProjectModified || !FileExists(MakefilePath(project))) {
        project.ProjectModified = true;
        // A project file of the earlier format that the user chose not to
        // convert stays as it is; the Makefile is made from it all the same.
        if (!project.FileIsInOldFormat() && !project.WriteProjectFile())
            return MakefileResult::NotMade;
        // Rebuild makes every dependency rule afresh.
        return RegenerateMakefile(project,
                                  rebuild ? DependencyRescan::All : DependencyRescan::Changed);
    }
    // A source or one of the files its rule names changed since the
    // Makefile was written, or the project changed without being marked.
    return isCurrent_(project) ? MakefileResult::Written : RegenerateMakefile(project);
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
    lastStartFailed_ =
        !runner.Start(BuildShellCommandLine(host_.ToolchainRoot(), lastMakeCommand_));
    if (lastStartFailed_) {
        ShowMessage(kFailedToStart);
        return false;
    }
    BuildMonitorSetup setup;
    setup.pane = pane_;
    setup.buildRunning = &buildRunning_;
    if (host_.WriteBuildLog()) setup.logPath = project.directory + kBuildLogName;
    monitor_ = StartBuildMonitor(runner, std::move(setup));
    return true;
}

void BuildCommands::Stop() {
    if (!CanStop()) return;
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

bool BuildCommands::BuildBeforeDebugging() {
    Project* project = host_.ActiveProject();
    if (!project) return false;
    const bool documentsSaved = host_.SaveAllDocuments();
    const std::string target = InProjectDirectory(*project, project->outputDir + project->target);
    if (!project->ProjectModified && documentsSaved && FileExists(target)) return true;
    if (ShowMessage(kRebuildQuestion, MessageKind::YesNo) != MessageAnswer::Yes) return false;
    project->ProjectModified = true;
    if (!Run(BuildGoal::Build)) return false;
    // The frame does not repaint meanwhile: the debugger needs the result.
    while (host_.Runner().IsRunning()) std::this_thread::sleep_for(kDebugBuildPoll);
    WaitForMonitor();
    return true;
}

void SetUserCommand(Project& project, const std::string& command) {
    project.userCommand = command;
    project.ProjectModified = true;
}

}  // namespace corvane
