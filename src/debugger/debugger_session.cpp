#include "debugger/debugger_session.h"

#include "debugger/console_command.h"

#include <signal.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

namespace corvane {

namespace {

// Longest wait for output before the reader looks at its requests again;
// requests and the debugger's end wake it earlier.
constexpr int kIdleWaitMs = 500;
// Console text is reported in pieces of at most this size while output
// keeps coming.
constexpr size_t kConsoleBatch = 16 * 1024;

bool IsBreakpointLine(std::string_view line) {
    return line.starts_with("Breakpoint") || line.starts_with("Hardware assisted breakpoint");
}

size_t Index(DebugPane pane) {
    return static_cast<size_t>(pane);
}

// Reads the answer of a pane that nothing shows.
class DiscardParser : public ResponseParser {
  public:
    void Take(std::string_view) override {}
};

}  // namespace

DebuggerSession::DebuggerSession(DebuggerFlags& flags, DebuggerEvents& events)
    : flags_(flags), events_(events), wake_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

DebuggerSession::~DebuggerSession() {
    Stop();
}

void DebuggerSession::SetParser(DebugPane pane, std::shared_ptr<ResponseParser> parser) {
    parsers_[Index(pane)] = std::move(parser);
}

void DebuggerSession::SetRefresher(DebugPane pane,
                                   std::shared_ptr<SynchronousPaneRefresh> refresher) {
    refreshers_[Index(pane)] = std::move(refresher);
}

bool DebuggerSession::Start(const DebuggerStart& start) {
    Stop();
    prompt_ = start.prompt;
    for (auto& flag : upToDate_) flag = false;
    {
        std::lock_guard lock(mutex_);
        currentAddress_.clear();
    }
    scanner_ = ResponseScanner();
    current_ = nullptr;
    currentPane_.reset();
    console_.clear();
    atPrompt_ = false;
    flags_.busy = false;
    if (!runner_.Start(start.commandLine, start.workingDirectory)) {
        runner_.Stop(kStoppedExitStatus);
        return false;
    }
    ++runNumber_;
    flags_.busy = true;
    flags_.active = true;
    reader_ = std::thread([this] { ReaderMain(); });
    return true;
}

void DebuggerSession::SendCommand(std::string_view text) {
    atPrompt_ = false;
    flags_.busy = true;
    ClearUpToDate();
    runner_.Write(text);
}

void DebuggerSession::Interrupt() {
    const pid_t pid = runner_.ProcessId();
    if (pid > 0 && runner_.IsRunning()) kill(pid, SIGINT);
}

void DebuggerSession::Stop() {
    runner_.Stop(kStoppedExitStatus);
    Wake();
    if (reader_.joinable()) reader_.join();
    flags_.active = false;
    flags_.busy = false;
    ExchangeDone orphan;
    {
        std::lock_guard lock(mutex_);
        if (exchange_) orphan = std::move(exchange_->second);
        exchange_.reset();
    }
    if (orphan) orphan(std::nullopt);
}

bool DebuggerSession::IsRunning() {
    return runner_.IsRunning();
}

void DebuggerSession::Exchange(std::string command, ExchangeDone done) {
    flags_.busy = true;
    {
        std::lock_guard lock(mutex_);
        exchange_.emplace(std::move(command), std::move(done));
    }
    Wake();
}

void DebuggerSession::SetPaneOpen(DebugPane pane, bool open) {
    open_[Index(pane)] = open;
}

bool DebuggerSession::IsPaneOpen(DebugPane pane) const {
    return open_[Index(pane)];
}

void DebuggerSession::RequestRefresh(DebugPane pane) {
    // The request's command is on its way as soon as the reader looks.
    if (flags_.active) flags_.busy = true;
    requested_[Index(pane)] = true;
    anyRequest_ = true;
    Wake();
}

bool DebuggerSession::IsUpToDate(DebugPane pane) const {
    return upToDate_[Index(pane)];
}

void DebuggerSession::SetMemoryCommand(std::string command) {
    std::lock_guard lock(mutex_);
    memoryCommand_ = std::move(command);
}

std::string DebuggerSession::MemoryCommand() const {
    std::lock_guard lock(mutex_);
    return memoryCommand_;
}

std::string DebuggerSession::CurrentAddress() const {
    std::lock_guard lock(mutex_);
    return currentAddress_;
}

void DebuggerSession::Wake() {
    const uint64_t one = 1;
    if (wake_.Valid()) (void)!write(wake_.Get(), &one, sizeof one);
}

void DebuggerSession::ClearUpToDate() {
    for (auto& flag : upToDate_) flag = false;
}

// ---- reader thread ----

void DebuggerSession::ReaderMain() {
    if (ReadResponse(Phase::StartUp) == Outcome::Prompt) {
        ReportIdle();
        while (ReadResponse(Phase::Main) == Outcome::Prompt && RefreshSequence()) ReportIdle();
    }
    // A last line without a line feed is part of the debugger's last words.
    if (!scanner_.Pending().empty() && !current_) console_ += scanner_.Pending();
    scanner_.TakePending();
    FlushConsole();
    events_.Ended();
}

void DebuggerSession::ReportIdle() {
    FlushConsole();
    atPrompt_ = true;
    flags_.busy = false;
    events_.Idle();
}

DebuggerSession::Outcome DebuggerSession::ReadResponse(Phase phase) {
    char byte = '\0';
    while (NextByte(byte, phase == Phase::Main)) {
        std::optional<ScanEvent> event = scanner_.Add(byte);
        if (!event) continue;
        switch (event->kind) {
            case ScanEvent::Kind::Annotation:
                Position(event->text);
                break;
            case ScanEvent::Kind::Line:
                if (current_) {
                    current_->Take(event->text);
                } else {
                    ConsoleLine(std::move(event->text), phase);
                }
                break;
            case ScanEvent::Kind::Prompt:
                if (current_) {
                    current_->Take(kEndSentinel);
                    upToDate_[Index(*currentPane_)] = true;
                    current_ = nullptr;
                    currentPane_.reset();
                } else {
                    console_ += event->text;
                }
                return Outcome::Prompt;
        }
    }
    return Outcome::Ended;
}

bool DebuggerSession::NextByte(char& byte, bool serve) {
    for (;;) {
        if (serve) ServePending();
        if (runner_.ReadByte(byte)) return true;
        if (!runner_.IsRunning()) return runner_.ReadByte(byte) != 0;
        // Nothing more for now: what was read reaches the window before
        // the wait, and a question without a line end is asked now.
        if (!current_ && AsksYesNo(scanner_.Pending())) {
            FlushConsole();
            events_.Question(scanner_.Pending());
            scanner_.TakePending();
        }
        FlushConsole();
        runner_.WaitForOutput(kIdleWaitMs, wake_.Get());
        uint64_t count = 0;
        (void)!read(wake_.Get(), &count, sizeof count);
    }
}

void DebuggerSession::ConsoleLine(std::string line, Phase phase) {
    if (AsksYesNo(line)) {
        FlushConsole();
        events_.Question(std::move(line));
        return;
    }
    // The break lines of the start-up script are in the project already.
    const bool breakpoint = phase == Phase::Main && IsBreakpointLine(line);
    console_ += line;
    console_ += '\n';
    if (breakpoint) {
        FlushConsole();
        events_.BreakpointLine(std::move(line));
    } else if (console_.size() >= kConsoleBatch) {
        FlushConsole();
    }
}

void DebuggerSession::Position(const std::string& text) {
    const size_t colon = text.rfind(':');
    FlushConsole();
    if (colon == std::string::npos) {
        events_.BadSourcePosition();
        return;
    }
    {
        std::lock_guard lock(mutex_);
        currentAddress_ = text.substr(colon + 1);
    }
    events_.SourcePosition(text);
}

void DebuggerSession::FlushConsole() {
    if (console_.empty()) return;
    events_.ConsoleText(std::move(console_));
    console_.clear();
}

void DebuggerSession::SendFromReader(std::string_view text) {
    atPrompt_ = false;
    flags_.busy = true;
    ClearUpToDate();
    runner_.TryWrite(text);
}

// Requests wait until the debugger is at its prompt with nothing on its
// way: an answer read under another pane's parser would be lost to both.
// They are served in the panes' order, one answer at a time.
void DebuggerSession::ServePending() {
    if (!atPrompt_ || current_ || !scanner_.Pending().empty()) return;
    if (anyRequest_.exchange(false)) {
        for (const auto& info : DebugPanes()) {
            if (!requested_[Index(info.pane)].exchange(false)) continue;
            if (info.reading == PaneReading::Response) {
                BeginPaneResponse(info.pane);
                // The others follow at the next prompt.
                anyRequest_ = std::any_of(requested_.begin(), requested_.end(),
                                          [](const auto& r) { return r.load(); });
                return;
            }
            if (RunRefresher(info.pane)) ReportIdle();
        }
    }
    ServeExchange();
}

void DebuggerSession::BeginPaneResponse(DebugPane pane) {
    const DebugPaneInfo& info = PaneInfo(pane);
    static DiscardParser discard;
    ResponseParser* parser = parsers_[Index(pane)] ? parsers_[Index(pane)].get() : &discard;
    SendFromReader(pane == DebugPane::Memory ? MemoryCommand() : std::string(info.command));
    if (info.beginNotice) parser->Take(kBeginSentinel);
    current_ = parser;
    currentPane_ = pane;
}

bool DebuggerSession::RunRefresher(DebugPane pane) {
    SynchronousPaneRefresh* refresher = refreshers_[Index(pane)].get();
    if (!refresher) return true;
    if (!refresher->Refresh(*this)) return false;
    upToDate_[Index(pane)] = true;
    return true;
}

bool DebuggerSession::RefreshSequence() {
    for (DebugPane pane : RefreshOrder()) {
        if (!open_[Index(pane)] || upToDate_[Index(pane)]) continue;
        if (!RefreshPane(pane)) return false;
    }
    return true;
}

bool DebuggerSession::RefreshPane(DebugPane pane) {
    if (PaneInfo(pane).reading == PaneReading::Synchronous) return RunRefresher(pane);
    BeginPaneResponse(pane);
    return ReadResponse(Phase::Main) == Outcome::Prompt;
}

std::optional<std::vector<std::string>> DebuggerSession::Ask(std::string_view command) {
    SendFromReader(command);
    std::vector<std::string> lines;
    char byte = '\0';
    while (NextByte(byte, false)) {
        std::optional<ScanEvent> event = scanner_.Add(byte);
        if (!event) continue;
        if (event->kind == ScanEvent::Kind::Prompt) return lines;
        if (event->kind == ScanEvent::Kind::Annotation) {
            Position(event->text);
        } else {
            lines.push_back(std::move(event->text));
        }
    }
    return std::nullopt;
}

// The answer's own text: everything before the prompt, without the line
// feed (and a carriage return) that ends the last line.
void DebuggerSession::ServeExchange() {
    std::optional<std::pair<std::string, ExchangeDone>> exchange;
    {
        std::lock_guard lock(mutex_);
        exchange.swap(exchange_);
    }
    if (!exchange) return;
    SendFromReader(exchange->first + "\n");
    std::string text;
    char byte = '\0';
    bool answered = false;
    while (!answered && NextByte(byte, false)) {
        text.push_back(byte);
        std::optional<ScanEvent> event = scanner_.Add(byte);
        answered = event && event->kind == ScanEvent::Kind::Prompt;
    }
    if (!answered) return exchange->second(std::nullopt);
    text.erase(text.rfind(kPromptMarker));
    if (text.ends_with('\n')) text.pop_back();
    if (text.ends_with('\r')) text.pop_back();
    exchange->second(std::move(text));
    ReportIdle();
}

}  // namespace corvane
