#pragma once
// DebuggerSession runs the core's debugger as a child with its input and
// output on pipes, reads everything it prints on a reader thread of its own,
// and after every prompt asks for what the open debug panes show.
//
// Threads: Start, SendCommand, Interrupt, Stop, Exchange and the pane
// settings belong to the main thread. The reader thread is the only reader
// of the debugger's output; it reports through DebuggerEvents and the pane
// parsers, which must hand their results to the window without waiting for
// it (the main thread may be waiting for the reader in Stop).
#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "debugger/debug_panes.h"
#include "debugger/debugger_flags.h"
#include "debugger/response_parser.h"
#include "debugger/response_scanner.h"
#include "debugger/synchronous_pane.h"
#include "shell/process_runner.h"
#include "shell/unique_fd.h"

namespace corvane {

// What the reader reports, in the order the debugger printed it.
class DebuggerEvents {
  public:
    virtual ~DebuggerEvents() = default;
    // Console output: lines with their line feeds, and prompts.
    virtual void ConsoleText(std::string text) = 0;
    // Output that asks "(y or n)": the user answers it instead of reading it.
    virtual void Question(std::string text) = 0;
    // A console line that starts with "Breakpoint" or "Hardware assisted
    // breakpoint" (the answer to a break command, or a stop at one).
    virtual void BreakpointLine(std::string line) = 0;
    // A source-position annotation "FILE:LINE:CHAR:MIDDLE:ADDRESS".
    virtual void SourcePosition(std::string position) = 0;
    // An annotation without any ":".
    virtual void BadSourcePosition() = 0;
    // The answer is read and the open panes are refreshed.
    virtual void Idle() = 0;
    // The debugger ended and its last output has been reported.
    virtual void Ended() = 0;
};

struct DebuggerStart {
    std::string commandLine;
    std::string workingDirectory;
    std::string prompt;  // "(kestrel-gdb)"
};

class DebuggerSession : private PaneAsker {
  public:
    DebuggerSession(DebuggerFlags& flags, DebuggerEvents& events);
    ~DebuggerSession() override;  // stops a running debugger

    // The parser of a pane read as a response, and the refresher of a pane
    // that asks for itself. Set before Start.
    void SetParser(DebugPane pane, std::shared_ptr<ResponseParser> parser);
    void SetRefresher(DebugPane pane, std::shared_ptr<SynchronousPaneRefresh> refresher);

    // Starts the debugger and its reader; false when it cannot be started
    // (nothing is left running then).
    bool Start(const DebuggerStart& start);
    // Writes a command line (ending in "\n") to the debugger; every open
    // pane is refreshed after the prompt that answers it.
    void SendCommand(std::string_view text);
    // Interrupts the debugger alone (never the board), as Ctrl+C would: a
    // running target stops and the prompt comes back.
    void Interrupt();
    // Ends the debugger with everything it started and waits for the reader.
    void Stop();
    // Whether the debugger process still runs.
    bool IsRunning();

    // Asks the debugger one command while the target is stopped and hands
    // the answer's text (without the prompt and the line end before it) to
    // done, on the reader thread; nothing when the debugger ended first.
    using ExchangeDone = std::function<void(std::optional<std::string>)>;
    void Exchange(std::string command, ExchangeDone done);

    // The pane's window is shown or closed now.
    void SetPaneOpen(DebugPane pane, bool open);
    bool IsPaneOpen(DebugPane pane) const;
    // Fill the pane as soon as the debugger is at its prompt.
    void RequestRefresh(DebugPane pane);
    bool IsUpToDate(DebugPane pane) const;
    // The memory pane's command, from its address and size fields.
    void SetMemoryCommand(std::string command);

    const std::string& Prompt() const { return prompt_; }
    // The address of the last source position.
    std::string CurrentAddress() const;
    // Counts the starts; reports of an earlier run carry an older number.
    int RunNumber() const { return runNumber_.load(); }

  private:
    enum class Phase { StartUp, Main };
    enum class Outcome { Prompt, Ended };

    void ReaderMain();
    Outcome ReadResponse(Phase phase);
    bool RefreshSequence();
    bool RefreshPane(DebugPane pane);
    // Sends a pane's command and reads what follows under its parser.
    void BeginPaneResponse(DebugPane pane);
    bool RunRefresher(DebugPane pane);
    std::optional<std::vector<std::string>> Ask(std::string_view command) override;
    void ServePending();
    void ServeExchange();
    // The next byte of output, waiting for it; false once the debugger has
    // ended and its output is drained.
    bool NextByte(char& byte, bool serve);
    void ConsoleLine(std::string line, Phase phase);
    void Position(const std::string& text);
    void FlushConsole();
    void ReportIdle();
    void SendFromReader(std::string_view text);
    void ClearUpToDate();
    void Wake();
    std::string MemoryCommand() const;

    DebuggerFlags& flags_;
    DebuggerEvents& events_;
    CProcessRunner runner_;
    std::thread reader_;
    UniqueFd wake_;
    std::string prompt_;
    std::atomic<int> runNumber_{0};

    std::array<std::shared_ptr<ResponseParser>, kDebugPaneCount> parsers_;
    std::array<std::shared_ptr<SynchronousPaneRefresh>, kDebugPaneCount> refreshers_;
    std::array<std::atomic<bool>, kDebugPaneCount> open_{};
    std::array<std::atomic<bool>, kDebugPaneCount> upToDate_{};
    std::array<std::atomic<bool>, kDebugPaneCount> requested_{};
    std::atomic<bool> anyRequest_{false};
    // The debugger waits at its prompt with no command on its way.
    std::atomic<bool> atPrompt_{false};

    mutable std::mutex mutex_;  // guards the members below
    std::optional<std::pair<std::string, ExchangeDone>> exchange_;
    std::string memoryCommand_ = "x/32xh 0x00000000\n";
    std::string currentAddress_;

    // Reader thread only.
    ResponseScanner scanner_;
    ResponseParser* current_ = nullptr;  // nullptr: console
    std::optional<DebugPane> currentPane_;
    std::string console_;  // console text not yet reported
};

}  // namespace corvane
