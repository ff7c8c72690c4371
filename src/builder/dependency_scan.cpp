#include "builder/dependency_scan.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include "builder/makefile_sections.h"
#include "shell/child_spawn.h"
#include "shell/process_runner.h"
#include "shell/toolchain_env.h"
#include "shell/unique_fd.h"

namespace corvane {

namespace {

// An unnamed scratch file: gone as soon as it is closed, on every path, and
// private to one scan, so that scans running side by side never meet.
class ScratchFile {
  public:
    ScratchFile() : file_(std::tmpfile(), &std::fclose) {}
    bool Valid() const { return file_ != nullptr; }
    int Descriptor() const { return fileno(file_.get()); }

    std::string ReadAll() {
        std::string text;
        std::rewind(file_.get());
        char buffer[4096];
        size_t count;
        while ((count = std::fread(buffer, 1, sizeof buffer, file_.get())) > 0)
            text.append(buffer, count);
        return text;
    }

  private:
    std::unique_ptr<FILE, decltype(&std::fclose)> file_;
};

DependencyScanResult NotStarted(const std::string& program, const std::string& reason) {
    return {kStoppedExitStatus, "", program + ": " + reason + "\n"};
}

// A source that exists must be a regular file: the compiler would wait for
// ever on a pipe and read a device without end. A missing one is left to
// the compiler, which says so in its own words.
bool IsScannableSource(const std::string& name, const std::string& directory) {
    if (name.empty()) return true;
    const std::string path = name.starts_with('/') ? name : directory + name;
    struct stat info {};
    return ::stat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode);
}

// How often a scan's wait looks at the stop flag.
constexpr std::chrono::milliseconds kStopPoll{20};

// The child's exit code; nothing when it still runs after limit or once
// stop is set.
std::optional<int> WaitForScan(pid_t pid, std::chrono::milliseconds limit, const ScanStop* stop) {
    if (!stop) return WaitForChildWithin(pid, limit);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!IsStopped(stop)) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        if (const auto code = WaitForChildWithin(pid, std::min(left, kStopPoll))) return code;
    }
    return std::nullopt;
}

}  // namespace

DependencyScanResult StoppedScan(const std::string& source) {
    return NotStarted(source, "the scan was stopped");
}

std::string ScanFileArgument(const std::string& name) {
    return name.starts_with('-') || name.starts_with('@') ? "./" + name : name;
}

DependencyScanCommand MakeDependencyScanCommand(const Project& project,
                                                const SourceFileEntry& source,
                                                SourceLanguage language) {
    DependencyScanCommand command;
    command.source = source.name;
    auto& argv = command.argv;
    argv = {project.core + "-elf-gcc", "-MM", ScanFileArgument(source.name)};
    const std::string& defines =
        language == SourceLanguage::Cpp ? project.ccDefines : project.cDefines;
    for (const auto& piece : DefinePieces(defines)) argv.push_back("-D" + piece);
    for (const auto& dir : project.includeDirs) argv.push_back("-I" + dir);

    std::string shellCommand;
    for (const auto& argument : argv) {
        if (!shellCommand.empty()) shellCommand += ' ';
        shellCommand += QuoteShellWord(argument);
    }
    command.commandLine = DependencyCommandLine(shellCommand);
    return command;
}

DependencyScanResult RunDependencyScan(const DependencyScanCommand& command,
                                       const std::string& directory,
                                       std::chrono::milliseconds limit, const ScanStop* stop) {
    const auto& argv = command.argv;
    if (argv.empty() || argv[0].empty()) return NotStarted("", "no program to run");
    // The compiler comes from the search path only: a core name holding a
    // "/" must not make a save run a file out of the project's folders.
    if (argv[0].find('/') != std::string::npos)
        return NotStarted(argv[0], "not a program name on the search path");
    if (!IsScannableSource(command.source, directory))
        return NotStarted(command.source, "not a regular file");
    if (IsStopped(stop)) return StoppedScan(command.source);

    ScratchFile output;
    ScratchFile errors;
    UniqueFd noInput(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    if (!output.Valid() || !errors.Valid() || !noInput.Valid())
        return NotStarted(argv[0], std::strerror(errno));

    SpawnOptions options;
    options.stdinFd = noInput.Get();
    options.stdoutFd = output.Descriptor();
    options.stderrFd = errors.Descriptor();
    options.workingDirectory = directory;
    // Its own group: a scan past its time is ended with the compiler's own
    // children.
    options.newProcessGroup = true;
    pid_t pid = 0;
    if (const int error = SpawnChild(argv, options, pid); error != 0)
        return NotStarted(argv[0], std::strerror(error));

    DependencyScanResult result;
    const auto exitCode = WaitForScan(pid, limit, stop);
    if (!exitCode) {
        ::kill(-pid, SIGKILL);
        WaitForChild(pid);
        if (IsStopped(stop)) return StoppedScan(command.source);
        return NotStarted(command.source, "no result after " +
                                              std::to_string(limit.count() / 1000) +
                                              " seconds; the scan was ended");
    }
    result.exitCode = *exitCode;
    result.output = output.ReadAll();
    result.errors = errors.ReadAll();
    return result;
}

}  // namespace corvane
