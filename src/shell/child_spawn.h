#pragma once
// Starting a program from an argument vector, the one place where the
// child's descriptors and signal state are set up. Every child starts with
// exactly the descriptors 0, 1 and 2 it is given (nothing else of the
// parent's leaks into it) and with default signal dispositions and an empty
// signal mask, whatever the parent's threads had set.
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace corvane {

struct SpawnOptions {
    // Descriptors for the child's standard streams; -1 keeps the parent's.
    int stdinFd = -1;
    int stdoutFd = -1;
    int stderrFd = -1;
    // Puts the child at the head of a new process group, so that it and
    // everything it starts can be signalled together.
    bool newProcessGroup = false;
    // The file to run when it is not argv[0] itself (argv[0] is then only
    // the name the program sees).
    std::string program;
    // The child's working directory; "" keeps the parent's. The parent's own
    // current directory is never changed for it.
    std::string workingDirectory;
};

// Starts argv[0] or options.program (looked up on the search path when it
// holds no "/").
// Returns 0 and sets pid, or the system's error code when the program
// cannot be started (no child is left behind then).
int SpawnChild(const std::vector<std::string>& argv, const SpawnOptions& options, pid_t& pid);

// Waits for the child to end and returns its exit code; a child ended by a
// signal gives 128 + the signal number, as a shell reports it.
int WaitForChild(pid_t pid);

// The same, waiting at most limit: nothing when the child still runs then.
std::optional<int> WaitForChildWithin(pid_t pid, std::chrono::milliseconds limit);

// The exit code of a status word from waitpid().
int ExitCodeFromStatus(int status);

}  // namespace corvane
