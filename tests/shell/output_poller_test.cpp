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

TEST(LineAssembler, ManyBytesAtOnceGiveTheSameLinesAsOneByOne) {
    // Every special byte at every offset of the eight-byte steps, between
    // runs of plain text of every length, with and without high bytes.
    std::string bytes;
    const std::string specials = {'\n', '\0', '\r', '\t', '\x0d', '\x01', '\x0e'};
    for (size_t run = 0; run < 20; ++run) {
        for (const char special : specials) {
            bytes += std::string(run, run % 3 == 0 ? '\xe9' : 'x');
            bytes.push_back(special);
        }
    }
    for (const bool keepCr : {true, false}) {
        for (const size_t piece : {size_t{1}, size_t{7}, size_t{64}, bytes.size()}) {
            LineAssembler bulk(keepCr);
            std::vector<std::string> lines;
            for (size_t at = 0; at < bytes.size(); at += piece) {
                bulk.Add(std::string_view(bytes).substr(at, piece),
                         [&](const std::string& line) { lines.push_back(line); });
            }
            if (!bulk.Pending().empty()) lines.push_back(bulk.Pending() + "<pending>");
            EXPECT_EQ(lines, Assemble(bytes, keepCr)) << "piece " << piece;
        }
    }
}

}  // namespace
}  // namespace corvane
