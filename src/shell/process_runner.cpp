#include "shell/process_runner.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>

#include "common/show_message.h"
#include "shell/child_spawn.h"
#include "shell/command_line_split.h"

namespace corvane {

namespace {

// A pipe as large as an unprivileged process may ask for, read in one call:
// a fast child (a verbose build, a grep over a big tree) then costs a wake-up
// per megabyte instead of one per 64 KiB.
constexpr size_t kBufferSize = 1024 * 1024;
constexpr size_t kPipeSize = 1024 * 1024;
// How long stopped programs get to react to SIGTERM (make removes the target
// it was writing) before whatever is left is killed.
constexpr auto kStopGrace = std::chrono::milliseconds(300);
// How long Stop waits for the killed group's leader before leaving it to a
// reaper thread: a program stuck in the kernel must not freeze the window.
constexpr auto kKillWait = std::chrono::milliseconds(500);

int OpenProcessFd(pid_t pid) {
#ifdef SYS_pidfd_open
    const long fd = syscall(SYS_pidfd_open, pid, 0);
    if (fd >= 0) {
        fcntl(static_cast<int>(fd), F_SETFD, FD_CLOEXEC);
        return static_cast<int>(fd);
    }
#endif
    return -1;
}

// True when the child has ended; it stays unreaped so its process group id
// cannot be handed to another group in the meantime.
bool HasEnded(pid_t pid) {
    siginfo_t info{};
    if (waitid(P_PID, pid, &info, WEXITED | WNOHANG | WNOWAIT) != 0) return errno == ECHILD;
    return info.si_pid == pid;
}

void WaitForEnd(pid_t pid, int processFd, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!HasEnded(pid)) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return;
        if (processFd >= 0) {
            pollfd p{processFd, POLLIN, 0};
            poll(&p, 1, static_cast<int>(left.count()));
        } else {
            std::this_thread::sleep_for(std::min(left, std::chrono::milliseconds(2)));
        }
    }
}

// Writes what the pipe takes now (it does not block); a child that has
// closed its input makes this fail with EPIPE instead of ending the IDE with
// SIGPIPE. The number of bytes written, or -1 on failure.
ssize_t WriteWithoutSigpipe(int fd, std::string_view text) {
    if (fd < 0) return -1;
    sigset_t pipeSignal;
    sigset_t oldMask;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &oldMask);
    sigset_t pending;
    sigpending(&pending);
    const bool alreadyPending = sigismember(&pending, SIGPIPE) == 1;

    size_t done = 0;
    bool failed = false;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        if (n <= 0) {
            failed = true;
            break;
        }
        done += static_cast<size_t>(n);
    }
    if (failed && errno == EPIPE && !alreadyPending) {
        const timespec noWait{0, 0};
        sigtimedwait(&pipeSignal, nullptr, &noWait);
    }
    pthread_sigmask(SIG_SETMASK, &oldMask, nullptr);
    return failed ? -1 : static_cast<ssize_t>(done);
}

// Reaps a killed child that did not end in time, without anyone waiting.
void ReapLater(pid_t pid) {
    std::thread([pid] { WaitForChild(pid); }).detach();
}

UniqueFd CreateOutputFile(const std::string& path) {
    return UniqueFd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
}

}  // namespace

CProcessRunner::CProcessRunner() : buffer_(new char[kBufferSize]) {}

CProcessRunner::~CProcessRunner() {
    Stop(kStoppedExitStatus);
}

bool CProcessRunner::Start(const std::string& commandLine, const std::string& workingDirectory) {
    std::lock_guard lock(lifecycle_);
    if (running_.load()) return false;
    ReapEndedLeader();
    ReleasePipes();

    int input[2];
    int output[2];
    if (pipe2(input, O_CLOEXEC) != 0) return false;
    UniqueFd inputRead(input[0]);
    UniqueFd inputWrite(input[1]);
    if (pipe2(output, O_CLOEXEC) != 0) return false;
    UniqueFd outputRead(output[0]);
    UniqueFd outputWrite(output[1]);
    fcntl(outputRead.Get(), F_SETFL, O_NONBLOCK);
    fcntl(outputRead.Get(), F_SETPIPE_SZ, static_cast<int>(kPipeSize));
    // Input the child does not read yet waits in pendingInput_.
    fcntl(inputWrite.Get(), F_SETFL, O_NONBLOCK);

    SpawnOptions options;
    options.stdinFd = inputRead.Get();
    options.stdoutFd = outputWrite.Get();
    options.stderrFd = outputWrite.Get();
    options.newProcessGroup = true;
    options.workingDirectory = workingDirectory;
    pid_t pid = 0;
    const auto argv = SplitCommandLine(commandLine);
    if (const int rc = SpawnChild(argv, options, pid); rc != 0) {
        startError_ = rc;
        return false;
    }
    // Only the child may hold these, or the output pipe would never report
    // its end.
    inputRead.Reset();
    outputWrite.Reset();

    inputWrite_ = std::move(inputWrite);
    outputRead_ = std::move(outputRead);
    processFd_.Reset(OpenProcessFd(pid));
    pos_ = end_ = 0;
    outputClosed_ = false;
    pid_ = pid;
    leaderUnreaped_ = true;
    running_ = true;
    return true;
}

bool CProcessRunner::IsRunning() {
    if (!running_.load()) return false;
    // Never wait for Stop: while it holds the lock, the flag it cleared is
    // the answer.
    std::unique_lock lock(lifecycle_, std::try_to_lock);
    if (!lock.owns_lock() || !running_.load()) return running_.load();
    // The leader stays unreaped: its process group id then still names the
    // group, so Stop reaches programs it left behind.
    siginfo_t info{};
    const pid_t pid = pid_.load();
    if (waitid(P_PID, pid, &info, WEXITED | WNOHANG | WNOWAIT) != 0) {
        if (errno == EINTR) return true;
        // ECHILD would mean someone else reaped it: ended, status unknown.
        exitStatus_ = -1;
        leaderUnreaped_ = false;
    } else if (info.si_pid != pid) {
        return true;
    } else {
        exitStatus_ = info.si_code == CLD_EXITED ? info.si_status : 128 + info.si_status;
    }
    running_ = false;
    return false;
}

int CProcessRunner::Refill(char& byte) {
    byte = '\0';
    const int fd = outputRead_.Get();
    if (fd < 0) return 0;
    ssize_t n;
    do {
        n = ::read(fd, buffer_.get(), kBufferSize);
    } while (n < 0 && errno == EINTR);
    if (n == 0) outputClosed_ = true;
    if (n <= 0) return 0;
    pos_ = 1;
    end_ = static_cast<size_t>(n);
    byte = buffer_[0];
    return 1;
}

bool CProcessRunner::WaitForOutput(int timeoutMs, int wakeFd) {
    if (pos_ < end_) return true;
    pollfd fds[4];
    int count = 0;
    // A pipe at its end stays readable for ever; it would turn this wait
    // into a busy loop while a child lives on with its output closed.
    const bool watchOutput = outputRead_.Valid() && !outputClosed_;
    if (watchOutput) fds[count++] = {outputRead_.Get(), POLLIN, 0};
    if (processFd_.Valid() && running_.load()) fds[count++] = {processFd_.Get(), POLLIN, 0};
    // Input the child did not take yet goes on as soon as it reads.
    if (hasPendingInput_.load() && inputWrite_.Valid())
        fds[count++] = {inputWrite_.Get(), POLLOUT, 0};
    if (wakeFd >= 0) fds[count++] = {wakeFd, POLLIN, 0};
    if (count == 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs));
        return false;
    }
    const int ready = poll(fds, count, timeoutMs);
    if (hasPendingInput_.load()) FlushInput();
    if (ready <= 0) return false;
    return watchOutput && (fds[0].revents & (POLLIN | POLLHUP)) != 0;
}

void CProcessRunner::Write(std::string_view text) {
    if (!TryWrite(text)) ShowMessage("writechars Error");
}

bool CProcessRunner::TryWrite(std::string_view text) {
    {
        std::lock_guard lock(inputMutex_);
        pendingInput_.append(text);
    }
    return FlushInput();
}

bool CProcessRunner::FlushInput() {
    std::lock_guard lock(inputMutex_);
    if (pendingInput_.empty()) return true;
    const ssize_t written = WriteWithoutSigpipe(inputWrite_.Get(), pendingInput_);
    if (written < 0) {
        pendingInput_.clear();
        hasPendingInput_ = false;
        return false;
    }
    pendingInput_.erase(0, static_cast<size_t>(written));
    hasPendingInput_ = !pendingInput_.empty();
    return true;
}

void CProcessRunner::Stop(int exitCode) {
    std::lock_guard lock(lifecycle_);
    if (running_.load()) {
        exitStatus_ = exitCode;
        running_ = false;
    } else if (!leaderUnreaped_) {
        return;
    }
    // Also after the leader's own end: what it started may still run.
    EndProcessGroup(pid_.load());
}

void CProcessRunner::EndProcessGroup(pid_t pid) {
    kill(-pid, SIGTERM);
    kill(-pid, SIGCONT);  // a stopped program must run to see SIGTERM
    WaitForEnd(pid, processFd_.Get(), kStopGrace);
    // The leader is not reaped yet, so the group id still names our group.
    kill(-pid, SIGKILL);
    leaderUnreaped_ = false;
    if (!WaitForChildWithin(pid, kKillWait)) ReapLater(pid);
}

void CProcessRunner::ReapEndedLeader() {
    if (!leaderUnreaped_) return;
    leaderUnreaped_ = false;
    // IsRunning saw it end: it is a zombie, reaped at once.
    WaitForChild(pid_.load());
}

void CProcessRunner::ReleasePipes() {
    {
        std::lock_guard lock(inputMutex_);
        pendingInput_.clear();
        hasPendingInput_ = false;
    }
    inputWrite_.Reset();
    outputRead_.Reset();
    processFd_.Reset();
    pos_ = end_ = 0;
    outputClosed_ = false;
}

int RunAndWait(const std::string& commandLine, const std::string& outputFile,
               const std::string& errorFile, bool wait, bool minimized) {
    UniqueFd error;
    UniqueFd output;
    if (!errorFile.empty() && !(error = CreateOutputFile(errorFile)).Valid()) {
        return kStoppedExitStatus;
    }
    if (!outputFile.empty() && !(output = CreateOutputFile(outputFile)).Valid()) {
        return kStoppedExitStatus;
    }
    SpawnOptions options;
    options.stdoutFd = output.Get();
    options.stderrFd = error.Get();
    pid_t pid = 0;
    if (SpawnChild(SplitCommandLine(commandLine), options, pid) != 0) return kStoppedExitStatus;
    output.Reset();
    error.Reset();
    if (!wait) {
        // Nobody waits for the result, but the child must still be reaped.
        std::thread([pid] { WaitForChild(pid); }).detach();
        return 0;
    }
    return WaitForChild(pid);
}

}  // namespace corvane
