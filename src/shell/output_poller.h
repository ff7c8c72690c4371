#pragma once
// The polling loop that every reader of a CProcessRunner runs on its worker
// thread (build monitor, Find in Files, debugger reader): while the child
// runs, read and wait for more after a read that found nothing; after its
// end, drain what the pipe still holds; hand over complete lines, and a last
// line without a line feed at the very end.
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "shell/process_runner.h"

namespace corvane {

// Whether bytes (or the line they completed) were read while the child ran
// or while draining after its end.
enum class OutputPhase { WhileRunning, AfterEnd };

struct PollOptions {
    // Longest wait after a read that found nothing; output ends it early.
    int idleMs = 10;
    // Build and Find in Files keep carriage returns in their lines; the
    // debugger reader drops them.
    bool keepCarriageReturn = true;
};

// The loop itself. onBytes(std::string_view bytes, OutputPhase) gets the
// output in order, in pieces as they came from the pipe (NUL bytes
// included). Returns once the child has ended and the pipe held nothing more.
template <class OnBytes>
void PollOutput(CProcessRunner& runner, int idleMs, OnBytes&& onBytes) {
    bool lastReadEmpty = true;
    char byte = '\0';
    // ReadByte's one system call may have buffered more than the byte it
    // returns; that rest is handed over in the same step.
    const auto handOver = [&](OutputPhase phase) {
        onBytes(std::string_view(&byte, 1), phase);
        const std::string_view rest = runner.TakeBufferedOutput();
        if (!rest.empty()) onBytes(rest, phase);
    };
    while (runner.IsRunning()) {
        if (lastReadEmpty) runner.WaitForOutput(idleMs);
        lastReadEmpty = runner.ReadByte(byte) == 0;
        if (!lastReadEmpty) handOver(OutputPhase::WhileRunning);
    }
    while (runner.ReadByte(byte)) handOver(OutputPhase::AfterEnd);
}

// The same loop for readers that look at every byte (the debugger's prompt
// has no line feed): onByte(char, OutputPhase).
template <class OnByte>
void PollBytes(CProcessRunner& runner, int idleMs, OnByte&& onByte) {
    PollOutput(runner, idleMs, [&](std::string_view bytes, OutputPhase phase) {
        for (const char b : bytes) onByte(b, phase);
    });
}

// Collects bytes into lines: a line feed completes a line and stays at its
// end, NUL bytes are dropped, carriage returns are kept or dropped.
class LineAssembler {
  public:
    explicit LineAssembler(bool keepCarriageReturn) : keepCarriageReturn_(keepCarriageReturn) {}

    // True when the byte completed a line; Line() then holds it.
    bool Add(char byte) {
        if (!Keep(byte)) return false;
        pending_.push_back(byte);
        if (byte != '\n') return false;
        CompleteLine();
        return true;
    }

    // Adds many bytes; onLine(const std::string&) gets each completed line.
    // This is the path of a build's whole output, so plain text is copied in
    // runs rather than byte by byte.
    template <class OnLine>
    void Add(std::string_view bytes, OnLine&& onLine) {
        const char* p = bytes.data();
        const char* const end = p + bytes.size();
        while (p < end) {
            const char* const run = p;
            p = SkipPlainText(p, end);
            pending_.append(run, static_cast<size_t>(p - run));
            if (p == end) break;
            if (Add(*p++)) onLine(line_);
        }
    }

    // The last completed line, line feed included.
    const std::string& Line() const { return line_; }
    // The bytes of a line not yet completed by a line feed.
    const std::string& Pending() const { return pending_; }

  private:
    // First byte at or below CR (the only bytes that need a look), eight
    // bytes per step while there is none.
    static const char* SkipPlainText(const char* p, const char* end) {
        constexpr uint64_t kOnes = 0x0101010101010101ULL;
        constexpr uint64_t kHighBits = 0x8080808080808080ULL;
        while (end - p >= 8) {
            uint64_t word;
            std::memcpy(&word, p, 8);
            if (((word - kOnes * ('\r' + 1)) & ~word & kHighBits) != 0) break;
            p += 8;
        }
        while (p<end&& static_cast<unsigned char>(*p)> '\r') ++p;
        return p;
    }

    bool Keep(char byte) const { return byte != '\0' && (byte != '\r' || keepCarriageReturn_); }
    void CompleteLine() {
        line_.swap(pending_);
        pending_.clear();
    }

    std::string pending_;
    std::string line_;
    bool keepCarriageReturn_;
};

using LineHandler = std::function<void(const std::string& line, OutputPhase phase)>;

// Runs the loop and hands every line to onLine, line feed included; a last
// line without a line feed is handed over too (phase AfterEnd).
void PollLines(CProcessRunner& runner, const PollOptions& options, const LineHandler& onLine);

}  // namespace corvane
