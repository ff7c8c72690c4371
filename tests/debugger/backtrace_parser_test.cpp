#include "debugger/backtrace_parser.h"

#include <gtest/gtest.h>

#include "debugger/recorded_gdb_output.h"

namespace corvane {
namespace {

TEST(BacktraceParserTest, TheAnswersLinesBecomeTheTextOfThePane) {
    std::vector<std::string> shown;
    BacktraceParser parser([&](std::string text) { shown.push_back(std::move(text)); });
    for (const char* recording : {"backtrace_three_frames", "backtrace"}) {
        for (const auto& line : test::RecordedLines(test::RecordedGdbOutput(recording)))
            parser.Take(line);
        parser.Take(kEndSentinel);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "#0  format_number (text=0x2000ff71 \"\", value=0x1) at main.c:56\n"
                         "#1  0x0000026a in report (led=0x2000ff94, round=0x1) at main.c:80\n"
                         "#2  0x00000398 in main () at main.c:123\n",
                         "#0  main () at main.c:122\n"}));
}

}  // namespace
}  // namespace corvane
