/*
 * Checks the exact text of the debugger's startup script, the file it is written to and the
 * command line that starts the debugger. StartupScript puts its settings first, then the
 * breakpoints, then the user's script and last "set radix 16"; AfterSettings() cuts off the
 * settings so that a test can compare the rest alone. The pieces meet in the name gdbinit:
 * WriteStartupScript creates that file in the project folder and DebuggerCommandLine passes it
 * with -x.
 */
#include "debugger/startup_script.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "debugger/breakpoint_list.h"
#include "shell/command_line_split.h"
#include "support/test_environment.h"

namespace corvane {
namespace {

constexpr auto kSw = BreakpointKind::Software;
constexpr auto kHw = BreakpointKind::Hardware;

// Everything after "set height 0\n", where breakpoints and the user's script go.
std::string AfterSettings(const std::string& script) {
    constexpr std::string_view kLast = "set height 0\n";
    size_t at = script.find(kLast);
    // A script without the last setting yields a text no case expects, so the test fails instead
    // of comparing the wrong part.
    return at == std::string::npos ? "(settings missing)" : script.substr(at + kLast.size());
}

TEST(StartupScript, TwoBreakpointsAndATwoLineScriptMatchTheGoldenFile) {
    BreakpointList breakpoints;
    breakpoints.Add("main.c", "12", kSw);
    breakpoints.Add("main.c", "20", kHw);
    // The whole script is compared here, settings included, so a change to them needs the golden
    // file changed too.
    std::string script =
        StartupScript("(kestrel-gdb)", breakpoints, "target remote /dev/com1\r\nload");
    EXPECT_EQ(script, test::ReadFileBytes(CORVANE_SOURCE_DIR
                                          "/tests/debugger/golden/two_breakpoints.gdbinit"));
}

TEST(StartupScript, CondorPromptIsMarkedWithTheSeparatorCharacter) {
    std::optional<std::string_view> prompt = DebuggerPrompt("condor");
    ASSERT_TRUE(prompt.has_value());
    EXPECT_EQ(*prompt, "(condor-gdb)");
    std::string script = StartupScript(*prompt, {}, "");
    // The mark in front tells a real prompt from ordinary output that holds the same text.
    EXPECT_NE(script.find("\nset prompt \x19(condor-gdb)\n"), std::string::npos) << script;
    EXPECT_EQ(DebuggerCommandLine("condor", "output/demo.elf").substr(0, 14), "condor-elf-gdb");
}

TEST(StartupScript, PromptNeedsTheCoreNameInItsOwnLetterCase) {
    EXPECT_EQ(DebuggerPrompt("kestrel"), std::optional<std::string_view>("(kestrel-gdb)"));
    EXPECT_FALSE(DebuggerPrompt("Kestrel").has_value());
    EXPECT_FALSE(DebuggerPrompt("sparrow").has_value());
    EXPECT_FALSE(DebuggerPrompt("").has_value());
}

TEST(StartupScript, UserScriptEndsUpWithLineFeedLineEnds) {
    BreakpointList none;
    BreakpointList one;
    one.Add("uart.c", "10", kHw);
    // Only a CR directly before a LF is dropped, and one LF parts the script from the radix line:
    // "load" gains one, "load\n" gets no second, and an empty script leaves no blank line.
    struct Case {
        const char* name;
        const BreakpointList& breakpoints;
        std::string_view userScript;
        std::string expected;
    } cases[] = {
        {"empty script", one, "", "hbreak uart.c:10\nset radix 16\n"},
        {"empty script, no breakpoints", none, "", "set radix 16\n"},
        {"no final line end", one, "load", "hbreak uart.c:10\nload\nset radix 16\n"},
        {"final CR LF", one, "a\r\nb\r\n", "hbreak uart.c:10\na\nb\nset radix 16\n"},
        {"final LF kept once", none, "load\n", "load\nset radix 16\n"},
        {"lone CR stays", none, "echo x\ry", "echo x\ry\nset radix 16\n"},
        {"CR CR LF loses one CR", none, "load\r\r\n", "load\r\nset radix 16\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AfterSettings(StartupScript("(p)", c.breakpoints, c.userScript)), c.expected)
            << c.name;
}

TEST(StartupScript, BreakpointsFollowListOrderFileByFile) {
    BreakpointList breakpoints;
    breakpoints.Add("main.c", "30", kSw);
    breakpoints.Add("uart.c", "6", kHw);
    breakpoints.Add("main.c", "4", kHw);
    // Within a file the order of adding counts, not the line number: 30 comes before 4. uart.c,
    // added between them, waits until main.c is done.
    EXPECT_EQ(AfterSettings(StartupScript("(p)", breakpoints, "")),
              "break main.c:30\nhbreak main.c:4\nhbreak uart.c:6\nset radix 16\n");
}

TEST(StartupScript, BreakpointWithALineBreakInsideIsLeftOut) {
    BreakpointList breakpoints;
    // A line break would end the command early, and the debugger would run the rest as commands of
    // their own. The whole breakpoint is left out, not cut short, and the good one after it stays.
    breakpoints.Add("main.c\nshell touch /tmp/x\nbreak main.c", "1", kSw);
    breakpoints.Add("main.c", "5\rshell touch /tmp/x", kSw);
    breakpoints.Add("main.c", "7", kSw);
    EXPECT_EQ(AfterSettings(StartupScript("(p)", breakpoints, "")),
              "break main.c:7\nset radix 16\n");
}

TEST(StartupScript, WrittenAsGdbinitInTheProjectFolder) {
    test::TempDir dir;
    // The old file is longer than the new text, so leftover bytes would show if it were not
    // truncated.
    test::WriteFileBytes(dir.path() / "gdbinit", std::string(500, 'x'));
    ASSERT_TRUE(WriteStartupScript(dir.path().string(), "set radix 16\n"));
    EXPECT_EQ(test::ReadFileBytes(dir.path() / "gdbinit"), "set radix 16\n");
    EXPECT_FALSE(WriteStartupScript((dir.path() / "missing").string(), "x"));
}

TEST(DebuggerCommandLine, SplitsIntoTheDebuggerArgumentsWithTheTargetWhole) {
    struct Case {
        std::string_view target;
        std::string expectedTarget;
    } cases[] = {
        {"output/demo.elf", "output/demo.elf"},
        {"my output/demo file.elf", "my output/demo file.elf"},
        {"out\"put/demo.elf", "out\"put/demo.elf"},
        {"out\\ dir\\\"/demo.elf", "out\\ dir\\\"/demo.elf"},
        {"-demo.elf", "./-demo.elf"},
        {"--batch", "./--batch"},
        {"@options", "./@options"},
        {"-my out/x.elf", "./-my out/x.elf"},
    };
    // A leading - would be taken for an option and a leading @ for a file of arguments; ./ in
    // front still names the same file. Splitting the line again checks that the target survives
    // quoting as one argument, without fixing how it is quoted.
    for (const Case& c : cases) {
        std::string line = DebuggerCommandLine("merlin", c.target);
        EXPECT_EQ(SplitCommandLine(line),
                  (std::vector<std::string>{"merlin-elf-gdb", "-x", "gdbinit", "-nw", "-fullname",
                                            c.expectedTarget}))
            << line;
    }
    EXPECT_EQ(DebuggerCommandLine("merlin", "output/demo.elf"),
              "merlin-elf-gdb -x gdbinit -nw -fullname output/demo.elf");
}

}  // namespace
}  // namespace corvane
