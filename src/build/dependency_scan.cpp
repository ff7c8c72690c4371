#include "build/dependency_scan.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "build/makefile_sections.h"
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

}  // namespace

std::string ScanFileArgument(const std::string& name) {
    return name.starts_with('-') || name.starts_with('@') ? "./" + name : name;
}

DependencyScanCommand MakeDependencyScanCommand(const Project& project,
                                                const SourceFileEntry& source,
                                                SourceLanguage language) {
    DependencyScanCommand command;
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

DependencyScanResult RunDependencyScan(const std::vector<std::string>& argv,
                                       const std::string& directory) {
    if (argv.empty() || argv[0].empty()) return NotStarted("", "no program to run");
    // The compiler comes from the search path only: a core name holding a
    // "/" must not make a save run a file out of the project's folders.
    if (argv[0].find('/') != std::string::npos)
        return NotStarted(argv[0], "not a program name on the search path");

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
    pid_t pid = 0;
    if (const int error = SpawnChild(argv, options, pid); error != 0)
        return NotStarted(argv[0], std::strerror(error));

    DependencyScanResult result;
    result.exitCode = WaitForChild(pid);
    result.output = output.ReadAll();
    result.errors = errors.ReadAll();
    return result;
}

}  // namespace corvane
