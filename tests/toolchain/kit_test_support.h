#pragma once
// Helpers for the toolchain kit's end-to-end tests: the kit on PATH, shell
// commands with a time limit, copies of the examples, the processes left in
// a folder, and a debugger (or the IDE) driven over pipes.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/test_environment.h"
#include "support/wait_until.h"

namespace corvane::test::kit {

namespace fs = std::filesystem;

inline std::string ShellQuote(const std::string& word) {
    std::string quoted = "'";
    for (char c : word) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

struct CommandResult {
    int status = -1;
    std::string output;
};

// Runs a shell command line in dir, standard output and error together; the
// command is killed after timeout_seconds so a hanging tool fails the test.
inline CommandResult RunIn(const fs::path& dir, const std::string& command,
                           int timeout_seconds = 120) {
    std::string line = "cd " + ShellQuote(dir.string()) + " && timeout -k 5 " +
                       std::to_string(timeout_seconds) + " sh -c " + ShellQuote(command) + " 2>&1";
    CommandResult result;
    FILE* pipe = popen(line.c_str(), "r");
    if (pipe == nullptr) return result;
    char buffer[4096];
    size_t count;
    while ((count = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, count);
    int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Generates the kit into the build tree (as scripts/env.sh does for the IDE)
// and puts its bin/ first on PATH, so the tests also pass under a bare ctest.
inline fs::path UseKit() {
    static const fs::path bin = [] {
        fs::path out = fs::path(CORVANE_BUILD_DIR) / "toolchain";
        CommandResult made =
            RunIn(CORVANE_SOURCE_DIR, "toolchain/make-kit.sh " + ShellQuote(out.string()));
        if (made.status != 0) ADD_FAILURE() << "make-kit.sh failed:\n" << made.output;
        fs::path dir = out / "bin";
        std::string path = dir.string() + ":" + (getenv("PATH") ? getenv("PATH") : "");
        setenv("PATH", path.c_str(), 1);
        return dir;
    }();
    return bin;
}

inline fs::path ExamplesDir() {
    return fs::path(CORVANE_SOURCE_DIR) / "examples";
}

// Copies an example folder, so builds never write into the source tree.
inline fs::path CopyExample(const std::string& name, const TempDir& into) {
    fs::path target = into.path() / name;
    fs::copy(ExamplesDir() / name, target, fs::copy_options::recursive);
    return target;
}

// Live processes (zombies excluded) whose working directory is dir and whose
// command name is comm.
inline std::vector<int> ProcessesIn(const fs::path& dir, const std::string& comm) {
    std::vector<int> found;
    std::error_code ec;
    fs::path wanted = fs::weakly_canonical(dir, ec);
    for (const auto& entry : fs::directory_iterator("/proc", ec)) {
        std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::string stat = ReadFileBytes(entry.path() / "stat");
        size_t close = stat.rfind(')');
        if (close == std::string::npos || stat.substr(close + 2, 1) == "Z") continue;
        std::string command = ReadFileBytes(entry.path() / "comm");
        if (!command.empty() && command.back() == '\n') command.pop_back();
        if (command != comm) continue;
        fs::path cwd = fs::read_symlink(entry.path() / "cwd", ec);
        if (!ec && cwd == wanted) found.push_back(std::stoi(name));
    }
    return found;
}

// Waits for the processes to be gone.
[[nodiscard]] inline testing::AssertionResult NoProcessesLeftIn(const fs::path& dir,
                                                                const std::string& comm) {
    return WaitUntil([&] { return ProcessesIn(dir, comm).empty(); },
                     "every " + comm + " in " + dir.string() + " to end");
}

// A debugger child whose standard input is one pipe and whose standard output
// and error share another, in its own process group, as the IDE runs it.
class PipeSession {
  public:
    PipeSession(const fs::path& dir, const std::vector<std::string>& argv) {
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        int in[2], out[2];
        if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            setpgid(0, 0);
            dup2(in[0], 0);
            dup2(out[1], 1);
            dup2(out[1], 2);
            if (chdir(dir.c_str()) != 0) _exit(127);
            execvp(args[0], args.data());
            _exit(127);
        }
        setpgid(pid_, pid_);
        close(in[0]);
        close(out[1]);
        to_child_ = in[1];
        from_child_ = out[0];
    }

    ~PipeSession() {
        Kill();
        if (to_child_ >= 0) close(to_child_);
        if (from_child_ >= 0) close(from_child_);
    }

    PipeSession(const PipeSession&) = delete;
    PipeSession& operator=(const PipeSession&) = delete;

    bool started() const { return pid_ > 0; }
    int pid() const { return pid_; }

    void Send(const std::string& text) {
        if (write(to_child_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
            ADD_FAILURE() << "could not write to the debugger: " << text;
        }
    }

    // Reads until the output ends with marker; the text read (marker
    // included), or nothing when the time runs out or the output ends first.
    std::optional<std::string> ReadUntil(const std::string& marker, int timeout_ms) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
        while (true) {
            size_t at = pending_.find(marker);
            if (at != std::string::npos) {
                std::string text = pending_.substr(0, at + marker.size());
                pending_.erase(0, at + marker.size());
                return text;
            }
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (output_ended_ || left.count() <= 0) return std::nullopt;
            pollfd fd{from_child_, POLLIN, 0};
            if (poll(&fd, 1, static_cast<int>(left.count())) <= 0) continue;
            char buffer[4096];
            ssize_t count = read(from_child_, buffer, sizeof buffer);
            if (count <= 0) output_ended_ = true;
            if (count > 0) pending_.append(buffer, count);
        }
    }

    // Everything still unread, up to the end of the output or the time limit
    // (for a failure's message).
    std::string Drain(int timeout_ms) {
        ReadUntil(kNoMarker, timeout_ms);
        return std::exchange(pending_, std::string());
    }

    // Everything up to the end of the output, which comes once the child and
    // every process that inherited its output have ended.
    std::string ReadToEnd() {
        const auto limit = std::chrono::duration_cast<std::chrono::milliseconds>(kEventDeadline);
        ReadUntil(kNoMarker, static_cast<int>(limit.count()));
        if (!output_ended_)
            ADD_FAILURE() << "the output did not end within " << limit.count() << " ms; so far:\n"
                          << pending_;
        return std::exchange(pending_, std::string());
    }

    // Waits for the child to end by itself; its exit status, or -1 (and a
    // failure) when it does not end in time.
    int Wait() {
        if (pid_ <= 0) {
            ADD_FAILURE() << "no child to wait for";
            return -1;
        }
        int status = 0;
        const auto ended = WaitUntil([&] { return waitpid(pid_, &status, WNOHANG) == pid_; },
                                     "the child " + std::to_string(pid_) + " to end by itself");
        EXPECT_TRUE(ended);
        if (!ended) return -1;
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    // Ends the child's whole process group at once, as the IDE's Stop does.
    void Kill() {
        if (pid_ <= 0) return;
        kill(-pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

  private:
    pid_t pid_ = -1;
    int to_child_ = -1;
    int from_child_ = -1;
    std::string pending_;
    bool output_ended_ = false;
    // Output holds no NUL byte, so reading for this reads to the end.
    inline static const std::string kNoMarker = std::string(1, '\0') + "end";
};

}  // namespace corvane::test::kit
