#include "debugger/console_command.h"

#include <gtest/gtest.h>

#include "debugger/recorded_gdb_output.h"

namespace corvane {
namespace {

constexpr std::string_view kPrompt = "(kestrel-gdb)";

ConsoleCommand Send(std::string text) {
    return {ConsoleAction::Send, std::move(text)};
}
const ConsoleCommand kIgnore{ConsoleAction::Ignore, {}};
const ConsoleCommand kInvalid{ConsoleAction::Invalid, {}};
const ConsoleCommand kRefused{ConsoleAction::Refused, {}};

TEST(ConsoleEnter, WhatEnterOnALineDoes) {
    const std::string longCommand = "print " + std::string(300, 'a');
    struct Case {
        const char* what;
        std::string line;
        ConsoleCommand expected;
    } cases[] = {
        {"command after the prompt", "(kestrel-gdb)next", Send("next\n")},
        {"blanks are the user's", "(kestrel-gdb) info  locals ", Send(" info  locals \n")},
        {"nothing after the prompt", "(kestrel-gdb)", kIgnore},
        {"no prompt", "next", kInvalid},
        {"empty line", "", kInvalid},
        {"another core's prompt", "(merlin-gdb)next", kInvalid},
        {"prompt in other letter case", "(Kestrel-gdb)next", kInvalid},
        {"text typed before the prompt", "xx(kestrel-gdb)next", Send("next\n")},
        {"prompt twice: the first one ends it", "(kestrel-gdb)print \"(kestrel-gdb)\"",
         Send("print \"(kestrel-gdb)\"\n")},
        {"CRs become blanks", "(kestrel-gdb)x/8xh\r0x540\r", Send("x/8xh 0x540 \n")},
        {"a lone CR is not nothing", "(kestrel-gdb)\r", Send(" \n")},
        {"TAB refused", "(kestrel-gdb)print\t1", kRefused},
        {"LF refused", "(kestrel-gdb)next\nshell id", kRefused},
        {"NUL refused", std::string("(kestrel-gdb)next\0x", 19), kRefused},
        {"ESC refused", "(kestrel-gdb)\x1b[A", kRefused},
        {"DEL refused", "(kestrel-gdb)nex\x7f", kRefused},
        {"prompt marker refused", "(kestrel-gdb)\x19(kestrel-gdb)", kRefused},
        {"bytes above 0x7f pass", "(kestrel-gdb)print \"\xc3\xa4\"", Send("print \"\xc3\xa4\"\n")},
        {"only 256 characters are read", "(kestrel-gdb)" + longCommand,
         Send(longCommand.substr(0, 256 - kPrompt.size()) + "\n")},
        {"prompt beyond 256 characters", std::string(250, ' ') + "(kestrel-gdb)next", kInvalid},
        {"control character beyond 256 is not read",
         "(kestrel-gdb)" + std::string(243, 'a') + "\x01", Send(std::string(243, 'a') + "\n")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConsoleEnter(c.line, kPrompt, true), c.expected) << c.what;
}

TEST(ConsoleEnter, NothingHappensWhileNotDebugging) {
    for (std::string_view line : {"(kestrel-gdb)next", "next", "(kestrel-gdb)\t"})
        EXPECT_EQ(ConsoleEnter(line, kPrompt, false), kIgnore) << line;
}

TEST(ConsoleEnter, RecordedPromptLineSendsTheTypedCommand) {
    // The console shows the prompt without its 0x19 marker, just as the
    // debugger printed it after the marker.
    std::string output = test::RecordedGdbOutput("next");
    ASSERT_TRUE(output.ends_with("\x19(kestrel-gdb)"));
    std::string shownPrompt = output.substr(output.rfind('\x19') + 1);
    EXPECT_EQ(ConsoleEnter(shownPrompt + "backtrace", kPrompt, true), Send("backtrace\n"));
}

TEST(AsksYesNo, OnlyAQuestionStillWaitingForItsAnswer) {
    std::string answered;
    for (const std::string& line :
         test::RecordedLines(test::RecordedGdbOutput("delete_with_confirm_on")))
        if (line.find("(y or n)") != std::string::npos) answered = line;
    ASSERT_FALSE(answered.empty());
    // gdb reading a pipe answers its own question; a "yes" sent after it
    // would only be an unknown command.
    EXPECT_FALSE(AsksYesNo(answered)) << answered;

    std::string waiting = answered.substr(0, answered.find("(y or n)") + 8) + " ";
    EXPECT_TRUE(AsksYesNo(waiting)) << waiting;
    EXPECT_TRUE(AsksYesNo("(y or n)"));
    EXPECT_FALSE(AsksYesNo("Delete all breakpoints? (y/n)"));
    EXPECT_FALSE(AsksYesNo("(Y or N)"));
}

TEST(AsksYesNo, NoOtherRecordedLineAsks) {
    for (const std::string& name : test::RecordedGdbNames())
        for (const std::string& line : test::RecordedLines(test::RecordedGdbOutput(name)))
            EXPECT_FALSE(AsksYesNo(line)) << name << ": " << line;
}

TEST(ConsoleText, TabsBecomeFourBlanks) {
    std::string recorded = test::RecordedLines(test::RecordedGdbOutput("x_8xh")).at(0);
    ASSERT_NE(recorded.find('\t'), std::string::npos);
    EXPECT_EQ(ConsoleText(recorded),
              "0x540:    0x01f4    0x0000    0x0000    0x0000    0x0000    0x0000    0x0000    "
              "0x0000");
    EXPECT_EQ(ConsoleText("\t\tx\t"), "        x    ");
    EXPECT_EQ(ConsoleText(""), "");
}

}  // namespace
}  // namespace corvane
