#pragma once
// The polling loop that every reader of a CProcessRunner runs on its worker
// thread (build monitor, Find in Files, debugger reader): read byte by byte
// while the child runs, waiting after a read that found nothing; after the
// end, drain what the pipe still holds; hand complete lines to the user.
#include <functional>
#include <string>

#include "shell/process_runner.h"

namespace corvane {

// Whether a byte (or the line it completed) was read while the child ran or
// while draining after its end.
enum class OutputPhase { WhileRunning, AfterEnd };

struct PollOptions {
    // Longest wait after a read that found nothing; output ends it early.
    int idleMs = 10;
    // Build and Find in Files keep carriage returns in their lines; the
    // debugger reader drops them.
    bool keepCarriageReturn = true;
};

// Collects bytes into lines: a line feed completes a line and stays at its
// end, NUL bytes are dropped, carriage returns are kept or dropped.
class LineAssembler {
  public:
    explicit LineAssembler(bool keepCarriageReturn) : keepCarriageReturn_(keepCarriageReturn) {}

    // True when the byte completed a line; Line() holds it until the next Add.
    bool Add(char byte) {
        if (complete_) {
            line_.clear();
            complete_ = false;
        }
        if (byte == '\n') {
            line_.push_back(byte);
            complete_ = true;
            return true;
        }
        if (byte == '\0' || (byte == '\r' && !keepCarriageReturn_)) return false;
        line_.push_back(byte);
        return false;
    }

    const std::string& Line() const { return line_; }
    // The bytes of a line not yet completed by a line feed.
    std::string Pending() const { return complete_ ? std::string() : line_; }

  private:
    std::string line_;
    bool complete_ = false;
    bool keepCarriageReturn_;
};

// Byte-level loop for readers that act on more than whole lines (the
// debugger's prompt has no line feed): onByte(char, OutputPhase) gets every
// byte, NUL included. Returns once the child has ended and the pipe held
// nothing more.
template <class OnByte>
void PollBytes(CProcessRunner& runner, int idleMs, OnByte&& onByte) {
    bool lastReadEmpty = true;
    char byte = '\0';
    for (;;) {
        // Bytes already taken from the pipe were written before any end the
        // runner could report, so the child's state matters only once they
        // are used up.
        if (!runner.HasBufferedOutput()) {
            if (!runner.IsRunning()) break;
            if (lastReadEmpty) runner.WaitForOutput(idleMs);
        }
        if (runner.ReadByte(byte)) {
            lastReadEmpty = false;
            onByte(byte, OutputPhase::WhileRunning);
        } else {
            lastReadEmpty = true;
        }
    }
    while (runner.ReadByte(byte)) onByte(byte, OutputPhase::AfterEnd);
}

using LineHandler = std::function<void(const std::string& line, OutputPhase phase)>;

// Runs the loop and hands every line to onLine, line feed included; a last
// line without a line feed is handed over too (phase AfterEnd).
void PollLines(CProcessRunner& runner, const PollOptions& options, const LineHandler& onLine);

}  // namespace corvane
