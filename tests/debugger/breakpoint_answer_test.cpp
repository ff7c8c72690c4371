#include "debugger/breakpoint_answer.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "debugger/recorded_gdb_output.h"

namespace corvane {
namespace {

using test::RecordedGdbOutput;
using test::RecordedLines;
using Answer = std::optional<BreakpointAnswer>;

constexpr auto kSw = BreakpointKind::Software;
constexpr auto kHw = BreakpointKind::Hardware;

// The one line of a recording that starts with `opening`.
std::string RecordedLine(std::string_view recording, std::string_view opening) {
    std::string found;
    for (const std::string& line : RecordedLines(RecordedGdbOutput(recording)))
        if (line.starts_with(opening)) {
            EXPECT_TRUE(found.empty()) << recording << " has two lines starting " << opening;
            found = line;
        }
    EXPECT_FALSE(found.empty()) << recording << " has no line starting " << opening;
    return found;
}

// Every line of every recording that mentions a breakpoint, and what it means.
const std::map<std::string, Answer>& RecordedBreakpointLines() {
    static const std::map<std::string, Answer> lines = {
        // answers to break commands
        {"Breakpoint 1 at 0x368: file main.c, line 121.", BreakpointAnswer{"main.c", 121, kSw}},
        {"Breakpoint 2 at 0x3ae: file main.c, line 127.", BreakpointAnswer{"main.c", 127, kSw}},
        {"Breakpoint 5 at 0x2f8: file main.c, line 98.", BreakpointAnswer{"main.c", 98, kSw}},
        {"Hardware assisted breakpoint 3 at 0x440: file uart.c, line 10.",
         BreakpointAnswer{"uart.c", 10, kHw}},
        // temporary breakpoints are gone after their first stop
        {"Temporary breakpoint 4 at 0x398: file main.c, line 124.", std::nullopt},
        {"Temporary breakpoint 2 at 0x35c: file main.c, line 118.", std::nullopt},
        // hit reports
        {"Breakpoint 1, main () at main.c:121", std::nullopt},
        {"Breakpoint 2, main () at main.c:127", std::nullopt},
        {"Breakpoint 5, grid_sum (grid=0x2000ffa4) at main.c:98", std::nullopt},
        {"Temporary breakpoint 4, main () at main.c:124", std::nullopt},
    };
    return lines;
}

// Lines in which gdb tells of one breakpoint being set or reached.
bool TellsOfABreakpoint(std::string_view line) {
    for (std::string_view opening :
         {"Breakpoint", "Temporary breakpoint", "Hardware assisted breakpoint"})
        if (line.starts_with(opening)) return true;
    return false;
}

TEST(BreakpointAnswer, EveryRecordedBreakpointLineIsReadAsExpected) {
    std::set<std::string> seen;
    for (const std::string& name : test::RecordedGdbNames()) {
        for (const std::string& line : RecordedLines(RecordedGdbOutput(name))) {
            Answer answer = RecogniseBreakpointAnswer(line);
            auto expected = RecordedBreakpointLines().find(line);
            if (expected == RecordedBreakpointLines().end()) {
                EXPECT_EQ(answer, std::nullopt) << name << ": " << line;
                continue;
            }
            EXPECT_EQ(answer, expected->second) << name << ": " << line;
            seen.insert(line);
        }
    }
    // The table holds no line the recordings lack, so it cannot go stale.
    for (const auto& [line, answer] : RecordedBreakpointLines())
        EXPECT_TRUE(seen.count(line)) << "not recorded: " << line;
}

TEST(BreakpointAnswer, RecordingsHoldTheKindsOfLinesTheTableNeeds) {
    // The table above is only as good as the recordings: make sure every
    // breakpoint line of them is in it (answers and hit reports alike).
    for (const std::string& name : test::RecordedGdbNames()) {
        for (const std::string& line : RecordedLines(RecordedGdbOutput(name))) {
            if (TellsOfABreakpoint(line)) {
                EXPECT_TRUE(RecordedBreakpointLines().count(line)) << name << ": " << line;
            }
        }
    }
}

// Lines derived from a recorded answer by replacing one part of it.
struct Variation {
    const char* what;
    std::string from;
    std::string to;
    Answer expected;
};

TEST(BreakpointAnswer, VariationsOfARecordedAnswer) {
    const std::string recorded = RecordedLine("break_line_without_code", "Breakpoint");
    const std::string longName = std::string(300, 'n') + ".c";
    const Variation cases[] = {
        {"as recorded", "", "", BreakpointAnswer{"main.c", 127, kSw}},
        {"file name over 255 characters", "main.c", longName, BreakpointAnswer{longName, 127, kSw}},
        {"comma in the file name", "main.c", "a, b.c", BreakpointAnswer{"a, b.c", 127, kSw}},
        {"path with folders", "main.c", "/work/demo/src/main.c",
         BreakpointAnswer{"/work/demo/src/main.c", 127, kSw}},
        {"line zero", "127.", "0.", std::nullopt},
        {"negative line", "127.", "-3.", std::nullopt},
        {"line with a sign", "127.", "+3.", std::nullopt},
        {"line not decimal", "127.", "0x7f.", std::nullopt},
        {"line with letters after digits", "127.", "12a.", std::nullopt},
        {"line beyond int", "127.", "99999999999.", std::nullopt},
        {"no line number", "127.", ".", std::nullopt},
        {"no full stop", "127.", "127", BreakpointAnswer{"main.c", 127, kSw}},
        {"no file", ": file main.c", ": main.c:127", std::nullopt},
        {"no comma", "main.c, line", "main.c line", std::nullopt},
        {"empty file name", "main.c", "", std::nullopt},
        {"no breakpoint number", "Breakpoint 2 at", "Breakpoint at", std::nullopt},
        {"hit report form", "Breakpoint 2 at", "Breakpoint 2,", std::nullopt},
        {"lower-case opening", "Breakpoint", "breakpoint", std::nullopt},
        {"hit report that quotes an answer", "Breakpoint 2 at 0x3ae",
         "Breakpoint 2, show (text=\"at 0x3ae", std::nullopt},
    };
    for (const Variation& c : cases) {
        std::string line = recorded;
        if (!c.from.empty()) {
            size_t at = line.find(c.from);
            ASSERT_NE(at, std::string::npos) << c.what;
            line.replace(at, c.from.size(), c.to);
        }
        EXPECT_EQ(RecogniseBreakpointAnswer(line), c.expected) << c.what << ": " << line;
    }
}

TEST(BreakpointAnswer, HardwareAnswerKeepsItsKind) {
    Answer answer =
        RecogniseBreakpointAnswer(RecordedLine("hbreak", "Hardware assisted breakpoint"));
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->kind, kHw);
}

}  // namespace
}  // namespace corvane
