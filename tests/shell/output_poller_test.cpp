#include "shell/output_poller.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

std::vector<std::string> Assemble(const std::string& bytes, bool keepCarriageReturn) {
    LineAssembler assembler(keepCarriageReturn);
    std::vector<std::string> lines;
    for (const char b : bytes) {
        if (assembler.Add(b)) lines.push_back(assembler.Line());
    }
    if (!assembler.Pending().empty()) lines.push_back(assembler.Pending() + "<pending>");
    return lines;
}

TEST(LineAssembler, CutsAtLineFeedsDropsNulAndHandlesCarriageReturns) {
    using Lines = std::vector<std::string>;
    struct Case {
        std::string bytes;
        bool keepCr;
        Lines lines;
    };
    const Case cases[] = {
        {"", true, {}},
        {"\n\n", true, {"\n", "\n"}},
        {"a\nbc", true, {"a\n", "bc<pending>"}},
        {std::string("x\0y\n\0", 5), true, {"xy\n"}},
        {"dos\r\nline\r", true, {"dos\r\n", "line\r<pending>"}},
        {"dos\r\nline\r", false, {"dos\n", "line<pending>"}},
        {"(gdb) ", false, {"(gdb) <pending>"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Assemble(c.bytes, c.keepCr), c.lines) << c.bytes;
}

TEST(LineAssembler, PendingIsEmptyRightAfterALineFeed) {
    LineAssembler assembler(true);
    for (const char b : std::string("one\n")) assembler.Add(b);
    EXPECT_EQ(assembler.Pending(), "");
    EXPECT_EQ(assembler.Line(), "one\n");
}

}  // namespace
}  // namespace corvane
