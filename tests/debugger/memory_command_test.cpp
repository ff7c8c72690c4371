/*
 * Checks the command texts built for reading and editing target memory. Input that does not have
 * the expected form must produce no command at all, or only its well-formed part.
 */
#include "debugger/memory_command.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

// The count is the size times eight, so 0xf gives 15 * 8 = 120. In the last case the line break
// and the word after it are dropped.
TEST(MemoryCommandTest, CountsEightHalfwordsPerRowOfTheSizeField) {
    struct Case {
        const char* address;
        const char* size;
        std::optional<std::string> command;
    };
    const Case cases[] = {
        {"0x00000000", "0x4", "x/32xh 0x00000000\n"},
        {"0x00000000", "0x0", "x/32xh 0x00000000\n"},  // 0 reads four rows
        {"0x20000000", "0x1", "x/8xh 0x20000000\n"},
        {"0x2000ffe0", "0xf", "x/120xh 0x2000ffe0\n"},
        {"0x2000ffe0", "0xF", "x/120xh 0x2000ffe0\n"},
        {"0x2000ffe0", "0xa", "x/80xh 0x2000ffe0\n"},
        {"0x00000000", "0x", std::nullopt},
        {"0x00000000", "0xg", std::nullopt},
        {"0x", "0x4", std::nullopt},
        // Nothing but an address may reach the debugger's command line.
        {"0x0;quit", "0x4", std::nullopt},
        {"0x12345678\nkill", "0x4", "x/32xh 0x12345678\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MemoryCommand(c.address, c.size), c.command) << c.address << " " << c.size;
}

TEST(MemoryCommandTest, WritesTheHalfwordsWhoseFieldChanged) {
    const std::vector<std::string> row = {"0x100 <buf>", "0x0001", "0x0002", "0x0003", "0x0004",
                                          "0x0005",      "0x0006", "0x0007", "0x0008", "........"};
    MemoryHalfwords fields = {"0x0001", "0x0002", "0x1234", "0x0004",
                              "0x0005", "0x0006", "0x0007", "0x00ff"};
    // Field i is compared with cell i + 1 and written at the row's address plus 2 * i: field 2
    // goes to 0x100 + 4 = 0x104, field 7 to 0x100 + 14 = 0x10e.
    EXPECT_EQ(MemoryEditCommands(row, fields),
              (std::vector<std::string>{"print *(unsigned short*)0x104=0x1234",
                                        "print *(unsigned short*)0x10e=0x00ff"}));

    fields = {"0x0001", "0x0002", "0x0003", "0x0004", "0x0005", "0x0006", "0x0007", "0x0008"};
    EXPECT_TRUE(MemoryEditCommands(row, fields).empty()) << "nothing changed";

    // Field 0 differs from its cell here, so a difference alone is not enough to cause a write.
    std::vector<std::string> message = row;
    message[0] = "0x20010000";
    message[1] = "Cannot access memory at address 0x20010000";
    fields[0] = "0xzz;q";
    EXPECT_TRUE(MemoryEditCommands(message, fields).empty()) << "not a halfword";
}

}  // namespace
}  // namespace corvane
