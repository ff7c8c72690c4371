// The kestrel debugger started exactly as the IDE starts it: its start-up
// script "gdbinit" in the project directory, the command line
// "kestrel-elf-gdb -x gdbinit -nw -fullname output/<target>", standard input
// a pipe and standard output and error on one pipe, in its own process group.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "debugger/startup_script.h"
#include "project/project_test_support.h"
#include "support/test_environment.h"
#include "toolchain/example_project.h"
#include "toolchain/kit_test_support.h"

namespace corvane::test::kit {
namespace {

const std::string kPrompt = "\x19(kestrel-gdb)";
constexpr int kStartMs = 60000;
constexpr int kCommandMs = 30000;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

size_t CountOf(const std::string& text, char c) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), c));
}

// The answer lines of one command: everything before the prompt.
std::vector<std::string> AnswerLines(const std::string& answer) {
    return Lines(answer.substr(0, answer.size() - kPrompt.size()));
}

class KestrelDebugger : public ProjectFixture {
  protected:
    void SetUp() override {
        ProjectFixture::SetUp();
        UseKit();
        folder_ = CopyExample("kestrel-blinky", dir_);
        project_ = SaveExampleProject(folder_ / "kestrel-blinky.epj");
        CommandResult built = Make(project_, "all");
        ASSERT_EQ(built.status, 0) << built.output;
        WriteFileBytes(folder_ / "gdbinit", StartupScript());
    }

    // The start-up script the IDE writes for the project.
    std::string StartupScript() const {
        return corvane::StartupScript(kPrompt.substr(1), project_.breakpoints,
                                      project_.debuggerScript);
    }

    std::unique_ptr<PipeSession> Start() {
        return std::make_unique<PipeSession>(
            folder_, std::vector<std::string>{"kestrel-elf-gdb", "-x", "gdbinit", "-nw",
                                              "-fullname", "output/" + project_.target});
    }

    std::string Ask(PipeSession& gdb, const std::string& command) {
        gdb.Send(command);
        auto answer = gdb.ReadUntil(kPrompt, kCommandMs);
        EXPECT_TRUE(answer.has_value()) << "no prompt after " << command << gdb.Drain(100);
        return answer.value_or("");
    }

    // Whether the answer holds the position annotation for main.c:line at
    // the start of a line (the prompt before it counts as a line end, as in
    // the IDE's reader).
    bool HasAnnotation(const std::string& answer, int line) const {
        std::string mark = "\x1a\x1a" + (fs::canonical(folder_) / "main.c").string() + ":" +
                           std::to_string(line) + ":";
        for (size_t at = answer.find(mark); at != std::string::npos;
             at = answer.find(mark, at + 1)) {
            if (at == 0 || answer[at - 1] == '\n') return true;
            if (at >= kPrompt.size() &&
                answer.compare(at - kPrompt.size(), kPrompt.size(), kPrompt) == 0) {
                return true;
            }
        }
        return false;
    }

    fs::path folder_;
    Project project_;
};

// Checks an answer against the processor-view parsing rules: a header line
// holding the marker (unless there is none) and data rows with enough TABs.
void ExpectTable(const std::string& answer, const std::string& header, size_t tabs) {
    std::vector<std::string> lines = AnswerLines(answer);
    ASSERT_FALSE(lines.empty()) << answer;
    size_t first = 0;
    if (!header.empty()) {
        EXPECT_NE(lines[0].find(header), std::string::npos) << answer;
        first = 1;
    }
    EXPECT_GT(lines.size(), first) << "no data rows:\n" << answer;
    for (size_t i = first; i < lines.size(); ++i) {
        EXPECT_GE(CountOf(lines[i], '\t'), tabs) << "row: " << lines[i];
    }
}

// One cell of a TAB-terminated row.
std::string Cell(const std::string& row, size_t index) {
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream in(row);
    while (std::getline(in, cell, '\t')) cells.push_back(cell);
    return index < cells.size() ? cells[index] : "";
}

std::string RowNamed(const std::string& answer, const std::string& name) {
    for (const auto& line : AnswerLines(answer)) {
        if (line.rfind(name + "\t", 0) == 0) return line;
    }
    return "";
}

TEST_F(KestrelDebugger, StopsInMainAnswersThePaneCommandsAndLeavesNothingRunning) {
    auto started = std::chrono::steady_clock::now();
    auto gdb = Start();
    ASSERT_TRUE(gdb->started());

    auto startup = gdb->ReadUntil(kPrompt, kStartMs);
    ASSERT_TRUE(startup.has_value()) << gdb->Drain(100);
    auto ready = std::chrono::steady_clock::now();
    EXPECT_EQ(startup->find("GNU gdb"), std::string::npos) << "banner shown: " << *startup;
    EXPECT_NE(startup->find("Breakpoint 1 at 0x"), std::string::npos) << *startup;
    EXPECT_NE(startup->find("Loading section .text"), std::string::npos) << *startup;
    EXPECT_NE(startup->find("Start address 0x"), std::string::npos) << *startup;
    EXPECT_EQ(ProcessesIn(folder_, "qemu-system-arm").size(), 1u);

    std::string stop = Ask(*gdb, "continue\n");
    auto stopped = std::chrono::steady_clock::now();
    EXPECT_NE(stop.find("Breakpoint 1, main () at main.c:121"), std::string::npos) << stop;
    EXPECT_TRUE(HasAnnotation(stop, 121)) << stop;
    EXPECT_NE(stop.find(":beg:0x"), std::string::npos) << stop;
    EXPECT_NE(stop.find("\nKestrel blinky on UART0\n"), std::string::npos) << stop;
    RecordProperty(
        "ms_to_first_prompt",
        static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(ready - started).count()));
    RecordProperty(
        "ms_to_breakpoint_in_main",
        static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(stopped - started).count()));

    EXPECT_NE(Ask(*gdb, "show osabi\n").find("The current OS ABI is \"none\""), std::string::npos);

    std::string locals = Ask(*gdb, "info locals\n");
    for (const char* local : {"round = ", "message = \"", "grid = {{",
                              "led = {on = 0x0, toggles = 0x0, name = \"STATUS"}) {
        EXPECT_NE(locals.find(local), std::string::npos) << local << " in\n" << locals;
    }

    std::string registers = "\n" + Ask(*gdb, "info register\n");
    for (const char* reg : {"r0 ", "r12 ", "sp ", "lr ", "pc ", "xpsr "}) {
        EXPECT_NE(registers.find(std::string("\n") + reg), std::string::npos) << registers;
    }
    EXPECT_NE(registers.find("<main+"), std::string::npos) << registers;

    EXPECT_EQ(AnswerLines(Ask(*gdb, "backtrace\n")).at(0), "#0  main () at main.c:121");
    EXPECT_EQ(AnswerLines(Ask(*gdb, "where 1\n")).at(0), "#0  main () at main.c:121");

    std::string disassembly = Ask(*gdb, "disassemble\n");
    EXPECT_NE(disassembly.find("Dump of assembler code for function main:"), std::string::npos);
    EXPECT_NE(disassembly.find("\n=> 0x"), std::string::npos) << disassembly;
    EXPECT_NE(disassembly.find("End of assembler dump."), std::string::npos);

    // Radix 16 is in force for the address (the count stays decimal).
    std::vector<std::string> memory = AnswerLines(Ask(*gdb, "x/32h 20000000\n"));
    ASSERT_EQ(memory.size(), 4u);
    EXPECT_EQ(memory[0].rfind("0x20000000 <g_delay_loops>:\t0x1f4\t0x0", 0), 0u) << memory[0];

    // The five processor views, with the parsing rules of their panes.
    std::string pipeline = Ask(*gdb, "pipelineinfo\n");
    ExpectTable(pipeline, "ID stage", 5);
    std::string pc_row = RowNamed(pipeline, "PC");
    std::string ir_row = RowNamed(pipeline, "IR");
    EXPECT_EQ(ir_row.size() >= 2 ? ir_row.substr(ir_row.size() - 2) : "", "\t ") << ir_row;
    ExpectTable(Ask(*gdb, "pstateinfo\n"), "", 1);
    ExpectTable(Ask(*gdb, "dataaccessinfo\n"), "CLOCK", 5);
    ExpectTable(Ask(*gdb, "fetchdatainfo\n"), "Rdata", 2);
    ExpectTable(Ask(*gdb, "iqueueinfo\n"), "[V]", 5);

    std::string pstate = Ask(*gdb, "pstateinfo\n");
    EXPECT_EQ(RowNamed(pstate, "core"), "core\tkestrel");
    EXPECT_EQ(RowNamed(pstate, "cpu").rfind("cpu\tCortex-M3 ", 0), 0u) << pstate;
    EXPECT_EQ(RowNamed(pstate, "mode"), "mode\tThread");
    EXPECT_EQ(Cell(RowNamed(pstate, "pc"), 1), Cell(pc_row, 1));

    // One instruction at a time: the instruction in ID moves on to EX, and
    // the load that starts line 121 (reading led.on) shows in the data
    // accesses with the value it read.
    std::string before = Cell(pc_row, 1);
    std::string step = Ask(*gdb, "stepi\n");
    EXPECT_TRUE(HasAnnotation(step, 121)) << step;
    std::string after = Ask(*gdb, "pipelineinfo\n");
    EXPECT_EQ(Cell(RowNamed(after, "PC"), 2), before) << after;
    EXPECT_EQ(Cell(RowNamed(after, "PC"), 3), "-") << after;
    std::string accesses = Ask(*gdb, "dataaccessinfo\n");
    bool load_seen = false;
    for (const auto& row : AnswerLines(accesses)) {
        if (Cell(row, 2) == before && Cell(row, 5) == "LOAD word" && Cell(row, 4) == "00000000") {
            load_seen = true;
        }
    }
    EXPECT_TRUE(load_seen) << accesses;

    // A whole report line is printed while stepping over it, each line by
    // itself, and the position annotation still starts its own line.
    std::string over;
    for (int i = 0; i < 3; ++i) over += Ask(*gdb, "next\n");
    EXPECT_NE(over.find("\nSTATUS LED on, round 1\n"), std::string::npos) << over;
    EXPECT_TRUE(HasAnnotation(over, 124)) << over;

    // Into a function and back out: the second stop is led_set's, the
    // first one the breakpoint of the next round.
    Ask(*gdb, "break led_set\n");
    EXPECT_TRUE(HasAnnotation(Ask(*gdb, "continue\n"), 121));
    Ask(*gdb, "continue\n");
    std::vector<std::string> frames = AnswerLines(Ask(*gdb, "backtrace\n"));
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].rfind("#0  led_set (led=0x2000", 0), 0u) << frames[0];
    EXPECT_EQ(frames[1].rfind("#1  0x", 0), 0u) << frames[1];
    EXPECT_NE(frames[1].find(" in main () at main.c:121"), std::string::npos) << frames[1];
    std::string finish = Ask(*gdb, "finish\n");
    EXPECT_NE(finish.find("Run till exit from #0  led_set"), std::string::npos) << finish;
    // led_set's call ends line 121, so the return address is line 122's.
    EXPECT_NE(finish.find("\nmain () at main.c:122\n"), std::string::npos) << finish;
    EXPECT_TRUE(HasAnnotation(finish, 122)) << finish;

    gdb->Send("quit\n");
    EXPECT_EQ(gdb->Wait(), 0) << gdb->Drain(100);
    EXPECT_TRUE(NoProcessesLeftIn(folder_, "qemu-system-arm"));
}

// The IDE stops the debugger by killing its process group; the board must
// not outlive it.
TEST_F(KestrelDebugger, KilledDebuggerTakesTheBoardWithIt) {
    auto gdb = Start();
    ASSERT_TRUE(gdb->ReadUntil(kPrompt, kStartMs).has_value()) << gdb->Drain(100);
    ASSERT_EQ(ProcessesIn(folder_, "qemu-system-arm").size(), 1u);
    gdb->Send("continue\n");
    ASSERT_TRUE(gdb->ReadUntil(kPrompt, kCommandMs).has_value());

    gdb->Kill();
    EXPECT_TRUE(NoProcessesLeftIn(folder_, "qemu-system-arm"));
}

// Without a running target the processor views answer with their headers
// alone, which the panes read as empty tables rather than as errors.
TEST_F(KestrelDebugger, ViewsWithoutATargetAreEmptyTables) {
    WriteFileBytes(folder_ / "gdbinit", "set prompt " + kPrompt + "\n");
    auto gdb = Start();
    ASSERT_TRUE(gdb->ReadUntil(kPrompt, kStartMs).has_value()) << gdb->Drain(100);
    struct View {
        const char* command;
        const char* header;
    };
    for (const View& view : {View{"pipelineinfo\n", "ID stage"}, View{"dataaccessinfo\n", "CLOCK"},
                             View{"fetchdatainfo\n", "Rdata"}, View{"iqueueinfo\n", "[V]"}}) {
        std::vector<std::string> lines = AnswerLines(Ask(*gdb, view.command));
        ASSERT_EQ(lines.size(), 1u) << view.command;
        EXPECT_NE(lines[0].find(view.header), std::string::npos) << lines[0];
    }
    EXPECT_EQ(AnswerLines(Ask(*gdb, "pstateinfo\n")), std::vector<std::string>{"state\tno target"});
    gdb->Send("quit\n");
    EXPECT_EQ(gdb->Wait(), 0);
}

}  // namespace
}  // namespace corvane::test::kit
