#include "builder/headless_build.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <thread>

#include "builder/build_commands.h"
#include "builder/dependency_scan.h"
#include "builder/makefile_generator.h"
#include "builder/terminal_pane.h"
#include "common/maker_info.h"
#include "common/relative_name.h"
#include "common/show_message.h"
#include "common/text_util.h"
#include "common/ui_bridge.h"
#include "project/path_parts.h"
#include "project/solution_workspace.h"
#include "shell/toolchain_env.h"

namespace corvane {

namespace {

// How often the signal watcher looks whether the run is over, and the
// waiting loop whether the build has ended or is to be stopped.
constexpr int kSignalPollMs = 10;

constexpr char kStoppedBeforeMake[] = "The build was stopped before make started";

// A headless run leaves the user's recent-solution list alone.
class NoRecentSolutions : public RecentSolutionList {
  public:
    void AddRecentSolution(const std::string&) override {}
    void RemoveRecentSolution(const std::string&) override {}
};

class HeadlessHost : public BuildHost {
  public:
    HeadlessHost(SolutionWorkspace& workspace, std::string root, std::string compileTitle)
        : workspace_(workspace), root_(std::move(root)), compileTitle_(std::move(compileTitle)) {}

    Project* ActiveProject() override { return workspace_.ActiveProject(); }
    CProcessRunner& Runner() override { return runner_; }
    std::string ToolchainRoot() override { return root_; }
    bool IsDebugging() override { return false; }
    void ShowBuildPane() override {}
    bool SaveAllDocuments() override { return true; }  // no documents are open
    std::optional<std::string> ActiveSourceTitle() override {
        if (compileTitle_.empty()) return std::nullopt;
        return compileTitle_;
    }
    // The preference is held in memory only and is off at every start.
    bool WriteBuildLog() override { return false; }

  private:
    SolutionWorkspace& workspace_;
    CProcessRunner runner_;
    std::string root_;
    std::string compileTitle_;
};

const char* AnswerName(MessageAnswer answer) {
    switch (answer) {
        case MessageAnswer::Ok:
            return "OK";
        case MessageAnswer::Yes:
            return "Yes";
        case MessageAnswer::No:
            return "No";
        case MessageAnswer::Cancel:
            return "Cancel";
    }
    return "";
}

// Messages go to standard error; a question is answered at once, and the
// answer is shown with it so a refused build explains itself. Without --yes
// a question gets its harmless answer when it has one, else No (Cancel):
// only what overwrites or discards waits for the user's --yes.
class HeadlessMessageSink : public MessageSink {
  public:
    explicit HeadlessMessageSink(bool answerYes) : answerYes_(answerYes) {}
    MessageAnswer Show(const std::string& text, MessageKind kind) override {
        if (kind == MessageKind::YesNo) {
            return Answered(text, answerYes_ ? MessageAnswer::Yes : MessageAnswer::No,
                            answerYes_ ? "" : " (--yes answers Yes)");
        }
        if (kind == MessageKind::OkCancel) {
            return Answered(text, answerYes_ ? MessageAnswer::Ok : MessageAnswer::Cancel,
                            answerYes_ ? "" : " (--yes answers OK)");
        }
        Print(text);
        return MessageAnswer::Ok;
    }
    MessageAnswer Ask(const std::string& text, MessageKind kind, MessageAnswer harmless) override {
        if (answerYes_) return Show(text, kind);
        return Answered(text, harmless, " (answered without --yes: it overwrites nothing)");
    }

  private:
    MessageAnswer Answered(const std::string& text, MessageAnswer answer, const char* note) {
        Print(text + "\n  -> " + AnswerName(answer) + note);
        return answer;
    }
    void Print(const std::string& text) {
        std::lock_guard lock(mutex_);
        std::fprintf(stderr, "%s\n", text.c_str());
    }

    std::mutex mutex_;
    bool answerYes_;
};

// Puts the sink in place for the run and the previous one back afterwards.
class HeadlessMessages {
  public:
    explicit HeadlessMessages(bool answerYes)
        : previous_(SetMessageSink(std::make_shared<HeadlessMessageSink>(answerYes))) {}
    ~HeadlessMessages() { SetMessageSink(std::move(previous_)); }

  private:
    std::shared_ptr<MessageSink> previous_;
};

// The signals that end a headless build are taken by the signal watcher
// instead: blocked here, before any thread starts, so every thread of the
// run inherits the block (the children start with a clean mask).
class StopSignals {
  public:
    StopSignals() {
        sigemptyset(&set_);
        for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&set_, signal);
        pthread_sigmask(SIG_BLOCK, &set_, &previous_);
    }
    ~StopSignals() {
        // Drop a signal that came too late to matter before unblocking it.
        timespec none{0, 0};
        while (sigtimedwait(&set_, nullptr, &none) > 0) {
        }
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }
    // Waits up to timeoutMs; true when one of the signals arrived.
    bool Wait(int timeoutMs) {
        timespec timeout{timeoutMs / 1000, (timeoutMs % 1000) * 1000000L};
        return sigtimedwait(&set_, nullptr, &timeout) > 0;
    }

  private:
    sigset_t set_;
    sigset_t previous_;
};

// Takes the stop signals on a thread of its own for as long as it lives and
// sets the flag, which the Makefile generation and the waiting loop watch:
// the main thread is busy opening and generating meanwhile.
class SignalWatcher {
  public:
    SignalWatcher(StopSignals& signals, ScanStop& stop)
        : thread_([this, &signals, &stop] {
              while (!done_.load())
                  if (signals.Wait(kSignalPollMs)) stop.store(true);
          }) {}
    ~SignalWatcher() {
        done_.store(true);
        thread_.join();
    }
    SignalWatcher(const SignalWatcher&) = delete;
    SignalWatcher& operator=(const SignalWatcher&) = delete;

  private:
    std::atomic<bool> done_{false};
    std::thread thread_;
};

// The Makefile generator for the run watches the stop flag; the one before
// is put back afterwards.
class StoppableGenerator {
  public:
    explicit StoppableGenerator(const ScanStop& stop)
        : previous_(InstallMakefileGenerator(&stop)) {}
    ~StoppableGenerator() { SetMakefileGenerator(std::move(previous_)); }
    StoppableGenerator(const StoppableGenerator&) = delete;
    StoppableGenerator& operator=(const StoppableGenerator&) = delete;

  private:
    MakefileGeneratorHook previous_;
};

bool IsFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// The solution file to open for the path named on the command line.
std::optional<std::string> SolutionToOpen(const std::string& path, SolutionWorkspace& workspace) {
    if (!IsFile(path)) {
        ShowMessage("Cannot find " + path);
        return std::nullopt;
    }
    const std::string extension = FileExtension(path);
    if (extension == "ESL") return AbsolutePath(path);
    if (extension == "EPJ") return workspace.SolutionFileForProject(path);
    ShowMessage(path + " is neither a solution (.esl) nor a project (.epj) file");
    return std::nullopt;
}

bool OpenSolution(const std::string& path, SolutionWorkspace& workspace, UiBridge& bridge) {
    bool loaded = false;
    bridge.Register(kMsgSolutionOpen, [&loaded](intptr_t ok, intptr_t) {
        loaded = ok != 0;
        return intptr_t{1};
    });
    if (!workspace.BeginOpen(path)) return false;
    workspace.WaitForLoader();
    return workspace.FinishOpen(loaded).has_value();
}

// The document title Compile file would see: the stored name of the file,
// whether it was named as stored or by a path from the caller's folder.
std::string CompileTitle(const Project& project, const std::string& named,
                         const std::string& absoluteNamed) {
    if (IsProjectSourceTitle(project, named)) return named;
    return RelativeName(absoluteNamed, project.directory);
}

// Why the goal cannot run, for the user.
std::string RefusalMessage(const HeadlessGoal& goal, const Project& project) {
    if (goal.goal == BuildGoal::Binary) return project.name + " is a library: it has no binary";
    if (goal.goal == BuildGoal::CompileFile)
        return goal.compileFile + " is not a source file of " + project.name;
    return "The build cannot start";
}

int WaitForBuild(BuildCommands& commands, CProcessRunner& runner, const ScanStop& stop) {
    for (bool stopping = false; commands.IsBuildRunning();) {
        if (!stopping && stop.load()) {
            commands.Stop();
            stopping = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(kSignalPollMs));
    }
    commands.WaitForMonitor();
    return runner.ExitStatus();
}

int Stopped() {
    ShowMessage(kStoppedBeforeMake);
    return kHeadlessNoBuild;
}

}  // namespace

std::optional<HeadlessGoal> ParseHeadlessGoal(const std::string& text) {
    static const std::pair<const char*, BuildGoal> names[] = {
        {"build", BuildGoal::Build}, {"rebuild", BuildGoal::Rebuild},
        {"clean", BuildGoal::Clean}, {"binary", BuildGoal::Binary},
        {"hex", BuildGoal::Hex},     {"dis", BuildGoal::Disassembly},
    };
    for (const auto& [name, goal] : names)
        if (text == name) return HeadlessGoal{goal, ""};
    constexpr std::string_view compile = "compile=";
    if (text.size() > compile.size() && text.compare(0, compile.size(), compile) == 0)
        return HeadlessGoal{BuildGoal::CompileFile, text.substr(compile.size())};
    return std::nullopt;
}

int HeadlessBuild(const CommandLine& commandLine, SettingsStore& settings) {
    const auto goal = ParseHeadlessGoal(commandLine.goal);
    if (!goal) {
        std::fprintf(stderr,
                     "corvane: unknown goal %s (build, rebuild, clean, binary, hex, dis or "
                     "compile=FILE)\n",
                     commandLine.goal.c_str());
        return kHeadlessUsageError;
    }
    // Named from the caller's folder; opening the solution changes folders.
    std::error_code ec;
    const std::string absoluteCompileFile =
        goal->compileFile.empty()
            ? ""
            : std::filesystem::absolute(goal->compileFile, ec).lexically_normal().string();

    HeadlessMessages messages(commandLine.answerYes);
    StopSignals signals;
    ScanStop stop{false};
    SignalWatcher watcher(signals, stop);
    StoppableGenerator generator(stop);
    std::string root;
    if (!FindToolchainRoot(settings.GetText(kToolchainRootSection, kToolchainRootKey, ""),
                           kSupportContactAddress, root))
        return kHeadlessNoBuild;

    DirectUiBridge bridge;
    NoRecentSolutions recent;
    SolutionWorkspace workspace(bridge, recent);
    const auto solutionPath = SolutionToOpen(commandLine.file, workspace);
    const bool opened = solutionPath && OpenSolution(*solutionPath, workspace, bridge);
    if (stop.load()) return Stopped();
    if (!opened) return kHeadlessNoBuild;
    Project* project = workspace.ActiveProject();
    if (!project) {
        ShowMessage(workspace.OpenSolution()->name + " has no active project to build");
        return kHeadlessNoBuild;
    }

    const std::string title = goal->compileFile.empty()
                                  ? ""
                                  : CompileTitle(*project, goal->compileFile, absoluteCompileFile);
    HeadlessHost host(workspace, root, title);
    auto pane = std::make_shared<TerminalPane>(stdout, isatty(STDOUT_FILENO) == 1);
    // Nothing paints here: the Makefile is made on this thread.
    ImmediateJobs jobs;
    BuildCommands commands(host, bridge, pane, jobs);
    if (!commands.CanRun(goal->goal)) {
        ShowMessage(RefusalMessage(*goal, *project));
        return kHeadlessNoBuild;
    }
    if (!commands.Run(goal->goal)) return stop.load() ? Stopped() : kHeadlessNoBuild;
    return WaitForBuild(commands, host.Runner(), stop);
}

}  // namespace corvane
