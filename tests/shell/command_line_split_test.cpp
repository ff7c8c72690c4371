#include "shell/command_line_split.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using Args = std::vector<std::string>;

TEST(SplitCommandLine, FollowsTheQuotingRulesOfTheCommandLines) {
    struct Case {
        const char* line;
        Args args;
    };
    const Case cases[] = {
        {"", {}},
        {"  \t ", {}},
        {"make -f Makefile.e all", {"make", "-f", "Makefile.e", "all"}},
        {"a  \t b\n", {"a", "b"}},
        {R"(grep "say hi" *.c -n)", {"grep", "say hi", "*.c", "-n"}},
        {R"(x"a b"y)", {"xa by"}},
        {R"(x "" y)", {"x", "", "y"}},
        {R"("")", {""}},
        {R"(say \"hi\")", {"say", "\"hi\""}},
        {R"("say \"hi\"")", {"say \"hi\""}},
        {R"(C:\dir\file.c)", {R"(C:\dir\file.c)"}},
        {R"("a\\b")", {R"(a\\b)"}},         // backslashes not before a quote are literal
        {R"("end\\")", {R"(end\)"}},        // 2n before a quote: n, and the quote closes
        {R"("q\\\"" x)", {R"(q\")", "x"}},  // 2n+1 before a quote: n and a literal quote
        {R"("unterminated arg)", {"unterminated arg"}},
        {"/bin/sh -c \"/bin/make -f Makefile.e all \"\n",
         {"/bin/sh", "-c", "/bin/make -f Makefile.e all "}},
        {R"(echo $(id) `id` ; | & > x)", {"echo", "$(id)", "`id`", ";", "|", "&", ">", "x"}},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitCommandLine(c.line), c.args) << c.line;
}

TEST(QuoteCommandLineArgument, SplitsBackToTheSameArgument) {
    const std::string args[] = {"plain",     "",          "two words", "say \"hi\"", R"(a\b)",
                                R"(end\)",   R"(end\\)",  R"(\"x\")",  "tab\there",  "$(id);`x`",
                                R"(\\srv\)", "line\nend", "\""};
    for (const auto& a : args) {
        const std::string quoted = QuoteCommandLineArgument(a);
        EXPECT_EQ(SplitCommandLine("prog " + quoted + " next"), (Args{"prog", a, "next"}))
            << quoted;
    }
    EXPECT_EQ(QuoteCommandLineArgument("/usr/bin/grep"), "/usr/bin/grep");
    EXPECT_EQ(QuoteCommandLineArgument("/opt/My Tools/grep"), "\"/opt/My Tools/grep\"");
}

}  // namespace
}  // namespace corvane
