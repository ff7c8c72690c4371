#pragma once
// CProcessRunner starts one outside program at a time with its standard
// input and its combined standard output and error connected to the IDE by
// pipes; a worker thread then polls it byte by byte (see output_poller.h).
// RunAndWait runs a program with its output sent to files and waits for it.
//
// Command lines are strings split by SplitCommandLine and started without a
// shell; only a command line that names a shell itself gets one.
//
// Threads: Start, Stop and Write belong to the main thread; ReadByte,
// TakeBufferedOutput and WaitForOutput to the one worker that polls the
// current run; IsRunning and TryWrite may be called from both. No call blocks, except
// Stop, which gives the stopped programs a short moment to clean up (under
// a second in all). Input the child does not read yet is kept and handed
// on by the polling worker as the child reads.
// Start must not be called while a worker of the previous run still reads.
#include <sys/types.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "shell/unique_fd.h"

namespace corvane {

// Exit status of a program that was stopped or could not be started.
inline constexpr int kStoppedExitStatus = 99;

class CProcessRunner {
  public:
    CProcessRunner();
    ~CProcessRunner();  // stops a running child with kStoppedExitStatus
    CProcessRunner(const CProcessRunner&) = delete;
    CProcessRunner& operator=(const CProcessRunner&) = delete;

    // Starts the command line in a process group of its own, in
    // workingDirectory ("" keeps the IDE's). False when a pipe cannot be
    // made, or when the program cannot be started (then StartError() holds
    // the system's error code). Only while idle.
    bool Start(const std::string& commandLine, const std::string& workingDirectory = "");

    // Never waits. Notices the child's natural end (exit status set then).
    bool IsRunning();

    // Never waits. 1 with the next output byte, or 0 with byte = NUL when
    // nothing is waiting. Keeps serving after the end so the pipe can be
    // drained. One system call fills an internal buffer; the rest of it is
    // handed out without any.
    int ReadByte(char& byte) {
        if (pos_ < end_) {
            byte = buffer_[pos_++];
            return 1;
        }
        return Refill(byte);
    }

    // The bytes that ReadByte's last system call read beyond the byte it
    // returned, handed over at once (the next ReadByte reads anew). Lets a
    // reader of a fast child skip one call per byte.
    std::string_view TakeBufferedOutput() {
        const std::string_view rest(buffer_.get() + pos_, end_ - pos_);
        pos_ = end_;
        return rest;
    }

    // Waits at most timeoutMs for output (or for the child's end, which
    // returns early as well). True when output is waiting. A readable
    // wakeFd (an eventfd of the reader's owner) ends the wait early too; the
    // owner empties it.
    bool WaitForOutput(int timeoutMs, int wakeFd = -1);

    // Hands text to the child's input without waiting: what the pipe does
    // not take now follows as the child reads. When the child's input is
    // gone, shows "writechars Error" and the run goes on.
    void Write(std::string_view text);
    // The same without the message: false when the child's input is gone.
    // Safe on the polling worker too (a reader that answers its child).
    bool TryWrite(std::string_view text);

    // Ends the child and every program it started (its whole process
    // group): asks them to terminate, then kills what is left after a
    // short grace. After the child's own end it still ends what the child
    // left running in its group (exitCode is then not used). Does nothing
    // once stopped or after a new start.
    void Stop(int exitCode);

    int StartError() const { return startError_.load(); }
    int ExitStatus() const { return exitStatus_.load(); }
    pid_t ProcessId() const { return pid_.load(); }

  private:
    int Refill(char& byte);
    void ReleasePipes();
    void EndProcessGroup(pid_t pid);
    // Reaps a leader that ended on its own; called with lifecycle_ held.
    void ReapEndedLeader();
    // Writes what the input pipe takes of pendingInput_; false when the
    // child's input is gone (what was pending is dropped).
    bool FlushInput();

    std::mutex lifecycle_;  // orders reaping between IsRunning and Stop
    std::atomic<bool> running_{false};
    bool leaderUnreaped_ = false;  // under lifecycle_
    UniqueFd inputWrite_;
    UniqueFd outputRead_;
    UniqueFd processFd_;  // pidfd of the child: lets WaitForOutput wake at its end
    std::atomic<pid_t> pid_{0};
    std::atomic<int> startError_{0};
    std::atomic<int> exitStatus_{0};

    std::mutex inputMutex_;
    std::string pendingInput_;  // under inputMutex_
    std::atomic<bool> hasPendingInput_{false};

    // Reader side: touched only by the polling worker (and Start).
    std::unique_ptr<char[]> buffer_;
    size_t pos_ = 0;
    size_t end_ = 0;
    bool outputClosed_ = false;
};

// Runs the command line with the IDE's standard input, its standard output
// into outputFile and its standard error into errorFile (either "" keeps the
// IDE's own). Both files are created (emptied) before the start. Returns the
// program's exit status, 0 at once when wait is false, and 99 when a file
// cannot be created or the program cannot be started. minimized has no
// meaning here (no window is ever shown).
int RunAndWait(const std::string& commandLine, const std::string& outputFile,
               const std::string& errorFile, bool wait = true, bool minimized = true);

}  // namespace corvane
