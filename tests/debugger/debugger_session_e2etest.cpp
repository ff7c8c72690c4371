// The debugger session on the real kestrel debugger and its QEMU board:
// start-up, run control, the refresh of open panes after each stop, the
// requests of panes shown while the target is stopped, the exchange of the
// dialogs, Interrupt, and a debugger that dies under the session.
#include "debugger/debugger_session.h"
#include "debugger/startup_script.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <condition_variable>
#include <mutex>

#include "project/project_test_support.h"
#include "support/wait_until.h"
#include "toolchain/example_project.h"
#include "toolchain/kit_test_support.h"

namespace corvane::test::kit {
namespace {

const std::string kPrompt = "(kestrel-gdb)";

// Everything the reader reports, kept in order.
class RecordedEvents : public DebuggerEvents {
  public:
    void ConsoleText(std::string text) override { Add("console", std::move(text)); }
    void Question(std::string text) override { Add("question", std::move(text)); }
    void BreakpointLine(std::string line) override { Add("breakpoint", std::move(line)); }
    void SourcePosition(std::string position) override { Add("position", std::move(position)); }
    void BadSourcePosition() override { Add("bad position", ""); }
    void Idle() override { Add("idle", ""); }
    void Ended() override { Add("ended", ""); }

    int Count(const std::string& kind) const {
        std::lock_guard lock(mutex_);
        int n = 0;
        for (const auto& e : events_) n += e.first == kind;
        return n;
    }
    std::string Console() const {
        std::lock_guard lock(mutex_);
        std::string text;
        for (const auto& e : events_)
            if (e.first == "console") text += e.second;
        return text;
    }
    std::string LastPosition() const {
        std::lock_guard lock(mutex_);
        for (auto it = events_.rbegin(); it != events_.rend(); ++it)
            if (it->first == "position") return it->second;
        return "";
    }
    std::vector<std::string> Breakpoints() const {
        std::lock_guard lock(mutex_);
        std::vector<std::string> lines;
        for (const auto& e : events_)
            if (e.first == "breakpoint") lines.push_back(e.second);
        return lines;
    }

  private:
    void Add(std::string kind, std::string text) {
        std::lock_guard lock(mutex_);
        events_.emplace_back(std::move(kind), std::move(text));
    }
    mutable std::mutex mutex_;
    std::vector<std::pair<std::string, std::string>> events_;
};

// Every line a pane parser heard, tagged with the pane, in one shared log so
// the order of the refreshes shows.
class ParserLog {
  public:
    std::shared_ptr<ResponseParser> ParserFor(const std::string& pane) {
        return std::make_shared<Tagged>(*this, pane);
    }
    std::vector<std::string> Lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    // The panes whose answers ended, in order.
    std::vector<std::string> Ends() const {
        std::vector<std::string> ends;
        for (const auto& line : Lines())
            if (line.ends_with(std::string("|") + std::string(kEndSentinel)))
                ends.push_back(line.substr(0, line.find('|')));
        return ends;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

  private:
    class Tagged : public ResponseParser {
      public:
        Tagged(ParserLog& log, std::string pane) : log_(log), pane_(std::move(pane)) {}
        void Take(std::string_view line) override {
            std::lock_guard lock(log_.mutex_);
            log_.lines_.push_back(pane_ + "|" + std::string(line));
        }

      private:
        ParserLog& log_;
        std::string pane_;
    };
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

class DebuggerSessionTest : public ProjectFixture {
  protected:
    void SetUp() override {
        ProjectFixture::SetUp();
        UseKit();
        folder_ = CopyExample("kestrel-blinky", dir_);
        project_ = SaveExampleProject(folder_ / "kestrel-blinky.epj");
        CommandResult built = Make(project_, "all");
        ASSERT_EQ(built.status, 0) << built.output;
        ASSERT_TRUE(WriteStartupScript(
            folder_.string(),
            StartupScript(kPrompt, project_.breakpoints, project_.debuggerScript)));
        for (auto [pane, name] : {std::pair{DebugPane::Locals, "locals"},
                                  {DebugPane::Registers, "registers"},
                                  {DebugPane::BackTrace, "backtrace"},
                                  {DebugPane::Breakpoints, "breakpoints"},
                                  {DebugPane::Pipeline, "pipeline"}})
            session_.SetParser(pane, log_.ParserFor(name));
    }
    void TearDown() override {
        session_.Stop();
        EXPECT_TRUE(NoProcessesLeftIn(folder_, "qemu-system-arm"));
        ProjectFixture::TearDown();
    }

    void Start() {
        ASSERT_TRUE(
            session_.Start({"kestrel-elf-gdb -x gdbinit -nw -fullname output/" + project_.target,
                            folder_.string(), kPrompt}));
        ASSERT_TRUE(WaitForIdle(1));
    }
    [[nodiscard]] testing::AssertionResult WaitForIdle(int count) {
        return WaitUntil([&] { return events_.Count("idle") >= count && !flags_.busy; },
                         "the debugger's prompt number " + std::to_string(count));
    }
    // Sends a command and waits for its prompt and the refresh after it.
    [[nodiscard]] testing::AssertionResult Run(const std::string& command) {
        const int idle = events_.Count("idle");
        session_.SendCommand(command);
        return WaitForIdle(idle + 1);
    }
    std::string PositionLine() const {
        // FILE:LINE:CHAR:MIDDLE:ADDRESS — the file's name and the line.
        const std::string position = events_.LastPosition();
        const size_t line = position.find(':');
        const std::string file = position.substr(0, line);
        return fs::path(file).filename().string() + ":" +
               position.substr(line + 1, position.find(':', line + 1) - line - 1);
    }

    fs::path folder_;
    Project project_;
    DebuggerFlags flags_;
    RecordedEvents events_;
    ParserLog log_;
    DebuggerSession session_{flags_, events_};
};

TEST_F(DebuggerSessionTest, StartsAtTheResetHandlerAndStepsThroughMain) {
    Start();
    EXPECT_TRUE(flags_.active);
    EXPECT_NE(events_.Console().find("Loading section .text"), std::string::npos);
    EXPECT_TRUE(events_.Console().ends_with(kPrompt)) << events_.Console();
    EXPECT_EQ(PositionLine(), "start.S:32");
    // The start-up script's own break line is not reported as a new one.
    EXPECT_TRUE(events_.Breakpoints().empty());

    ASSERT_TRUE(Run("continue\n"));
    EXPECT_EQ(PositionLine(), "main.c:121");
    EXPECT_EQ(session_.CurrentAddress(), "0x368");
    ASSERT_TRUE(Run("next\n"));
    EXPECT_EQ(PositionLine(), "main.c:122");
    ASSERT_TRUE(Run("step\n"));
    EXPECT_EQ(PositionLine(), "main.c:123");
    // Lines are lower case for the debugger: "until" runs to the line.
    ASSERT_TRUE(Run("until 127\n"));
    EXPECT_EQ(PositionLine(), "main.c:121") << "the breakpoint in the loop comes first";
}

TEST_F(DebuggerSessionTest, ABreakCommandsAnswerIsReportedAsItsOwnLine) {
    Start();
    ASSERT_TRUE(Run("break main.c:126\n"));
    ASSERT_TRUE(Run("hbreak uart.c:10\n"));
    EXPECT_EQ(events_.Breakpoints(),
              (std::vector<std::string>{"Breakpoint 2 at 0x3ae: file main.c, line 127.",
                                        "Hardware assisted breakpoint 3 at 0x440: file uart.c, "
                                        "line 10."}));
}

TEST_F(DebuggerSessionTest, OpenPanesAreRefreshedInTheirOrderAfterEveryStop) {
    Start();
    session_.SetPaneOpen(DebugPane::Breakpoints, true);
    session_.SetPaneOpen(DebugPane::Locals, true);
    session_.SetPaneOpen(DebugPane::Pipeline, true);
    ASSERT_TRUE(Run("continue\n"));
    EXPECT_EQ(log_.Ends(), (std::vector<std::string>{"locals", "breakpoints", "pipeline"}));
    const auto lines = log_.Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "locals|round = 0x0"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "breakpoints|1       breakpoint     keep y   0x00000368 in main at "
                        "main.c:121"),
              lines.end());
    // Only the model views hear a begin notice.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.ends_with(kBeginSentinel); }),
              1);
    // Each command of the sequence outdates the others; the last stays.
    EXPECT_TRUE(session_.IsUpToDate(DebugPane::Pipeline));
    EXPECT_FALSE(session_.IsUpToDate(DebugPane::Locals));
    EXPECT_FALSE(session_.IsUpToDate(DebugPane::Registers)) << "a closed pane costs nothing";

    log_.Clear();
    ASSERT_TRUE(Run("next\n"));
    EXPECT_EQ(log_.Ends(), (std::vector<std::string>{"locals", "breakpoints", "pipeline"}));
}

TEST_F(DebuggerSessionTest, APaneShownAtThePromptIsFilledAtOnceAndNotAgain) {
    Start();
    ASSERT_TRUE(Run("continue\n"));
    log_.Clear();
    const int idle = events_.Count("idle");
    session_.SetPaneOpen(DebugPane::Registers, true);
    session_.RequestRefresh(DebugPane::Registers);
    ASSERT_TRUE(WaitForIdle(idle + 1));
    EXPECT_EQ(log_.Ends(), std::vector<std::string>{"registers"});
    const auto lines = log_.Lines();
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& l) { return l.starts_with("registers|pc "); }),
              lines.end());
}

TEST_F(DebuggerSessionTest, AnExchangeKeepsTheWholeAnswer) {
    Start();
    ASSERT_TRUE(Run("continue\n"));
    struct Answer {
        std::mutex mutex;
        std::optional<std::string> text;
        bool done = false;
    };
    auto ask = [&](const std::string& command) {
        auto answer = std::make_shared<Answer>();
        session_.Exchange(command, [answer](std::optional<std::string> text) {
            std::lock_guard lock(answer->mutex);
            answer->text = std::move(text);
            answer->done = true;
        });
        EXPECT_TRUE(WaitUntil(
            [&] {
                std::lock_guard lock(answer->mutex);
                return answer->done;
            },
            "the answer to " + command));
        std::lock_guard lock(answer->mutex);
        return answer->text.value_or("<none>");
    };
    EXPECT_EQ(ask("ptype int"), "type = int");
    EXPECT_EQ(ask("ptype led_set"), "type = void (struct led_state *, int)");
    EXPECT_EQ(ask("print g_ticks"), "$1 = 0x0");
    EXPECT_FALSE(flags_.busy);
}

TEST_F(DebuggerSessionTest, InterruptStopsATargetThatRunsForEver) {
    Start();
    ASSERT_TRUE(Run("delete\n"));
    const int idle = events_.Count("idle");
    session_.SendCommand("continue\n");
    // The firmware ends in a wait-for-interrupt loop after main returns.
    ASSERT_TRUE(WaitUntil([&] { return events_.Console().find("done\n") != std::string::npos; },
                          "the firmware's last output"));
    EXPECT_TRUE(flags_.busy);
    session_.Interrupt();
    ASSERT_TRUE(WaitForIdle(idle + 1));
    EXPECT_NE(events_.Console().find("Program received signal SIGINT"), std::string::npos);
    EXPECT_TRUE(PositionLine().starts_with("start.S:")) << events_.LastPosition();
    EXPECT_TRUE(session_.IsRunning());
}

TEST_F(DebuggerSessionTest, ADebuggerThatDiesLeavesTheSessionReadyForANewStart) {
    Start();
    const std::vector<int> debuggers = ProcessesIn(folder_, "gdb-multiarch");
    ASSERT_EQ(debuggers.size(), 1u);
    ASSERT_EQ(kill(debuggers[0], SIGKILL), 0);
    ASSERT_TRUE(WaitUntil([&] { return events_.Count("ended") == 1; }, "the reader's end"));
    EXPECT_TRUE(flags_.active) << "active until Stop Debugger";
    EXPECT_FALSE(session_.IsRunning());
    session_.Stop();
    EXPECT_FALSE(flags_.active);
    EXPECT_TRUE(NoProcessesLeftIn(folder_, "qemu-system-arm"));

    Start();
    ASSERT_TRUE(Run("continue\n"));
    EXPECT_EQ(PositionLine(), "main.c:121");
}

}  // namespace
}  // namespace corvane::test::kit
