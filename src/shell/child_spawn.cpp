#include "shell/child_spawn.h"

#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "shell/unique_fd.h"

extern char** environ;

namespace corvane {

namespace {

// posix_spawn's attribute and file-action objects need explicit destruction
// on every path.
class SpawnSetup {
  public:
    SpawnSetup() {
        attrOk_ = posix_spawnattr_init(&attr_) == 0;
        actionsOk_ = posix_spawn_file_actions_init(&actions_) == 0;
    }
    ~SpawnSetup() {
        if (attrOk_) posix_spawnattr_destroy(&attr_);
        if (actionsOk_) posix_spawn_file_actions_destroy(&actions_);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    int Prepare(const SpawnOptions& options) {
        if (!attrOk_ || !actionsOk_) return ENOMEM;
        short flags = POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK;
        if (options.newProcessGroup) flags |= POSIX_SPAWN_SETPGROUP;
        sigset_t all;
        sigset_t none;
        sigfillset(&all);
        sigemptyset(&none);
        int rc = posix_spawnattr_setflags(&attr_, flags);
        if (rc == 0) rc = posix_spawnattr_setsigdefault(&attr_, &all);
        if (rc == 0) rc = posix_spawnattr_setsigmask(&attr_, &none);
        if (rc == 0 && options.newProcessGroup) rc = posix_spawnattr_setpgroup(&attr_, 0);
        if (rc == 0) rc = Redirect(options.stdinFd, 0);
        if (rc == 0) rc = Redirect(options.stdoutFd, 1);
        if (rc == 0) rc = Redirect(options.stderrFd, 2);
        if (rc == 0 && !options.workingDirectory.empty())
            rc = posix_spawn_file_actions_addchdir_np(&actions_, options.workingDirectory.c_str());
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
        // Our own descriptors are close-on-exec; this also catches those of
        // libraries that are not.
        if (rc == 0) rc = posix_spawn_file_actions_addclosefrom_np(&actions_, 3);
#endif
        return rc;
    }

    posix_spawnattr_t* attr() {
        return &attr_;
    }
    posix_spawn_file_actions_t* actions() {
        return &actions_;
    }

  private:
    int Redirect(int fd, int target) {
        if (fd < 0) return 0;
        return posix_spawn_file_actions_adddup2(&actions_, fd, target);
    }

    posix_spawnattr_t attr_;
    posix_spawn_file_actions_t actions_;
    bool attrOk_ = false;
    bool actionsOk_ = false;
};

}  // namespace

int SpawnChild(const std::vector<std::string>& argv, const SpawnOptions& options, pid_t& pid) {
    if (argv.empty() || argv[0].empty()) return ENOENT;
    SpawnSetup setup;
    if (int rc = setup.Prepare(options); rc != 0) return rc;
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const char* program = options.program.empty() ? args[0] : options.program.c_str();
    return posix_spawnp(&pid, program, setup.actions(), setup.attr(), args.data(), environ);
}

int ExitCodeFromStatus(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return 128;
}

std::optional<int> WaitForChildWithin(pid_t pid, std::chrono::milliseconds limit) {
    // A descriptor that becomes readable when the child ends lets poll()
    // wait for the end and the time limit at once.
    UniqueFd ended(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)));
    if (!ended.Valid()) return WaitForChild(pid);
    pollfd wait{ended.Get(), POLLIN, 0};
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        const int ready = ::poll(&wait, 1, static_cast<int>(left.count()));
        if (ready > 0) return WaitForChild(pid);
        if (ready < 0 && errno != EINTR) return WaitForChild(pid);
    }
}

int WaitForChild(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return 128;
    }
    return ExitCodeFromStatus(status);
}

}  // namespace corvane
