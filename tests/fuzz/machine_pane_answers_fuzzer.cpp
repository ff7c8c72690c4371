// Answers of the debugger as the Register, Disassemble and Memory panes read
// them, and the halfword writes built from a memory row: a write is one
// command line that stores one halfword.
// fuzz-sources: src/debugger/register_parser.cpp src/debugger/disassembly_refresh.cpp
// fuzz-sources: src/debugger/memory_parser.cpp src/debugger/memory_command.cpp
// fuzz-seeds: tests/debugger/recorded/info_register.txt
// fuzz-seeds: tests/debugger/recorded/disassemble_format_number.txt
// fuzz-seeds: tests/debugger/recorded/where_1_after_stepi.txt
// fuzz-seeds: tests/debugger/recorded/x_32xh_ram.txt
// fuzz-seeds: tests/debugger/recorded/x_32xh_end_of_ram.txt
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "debugger/disassembly_refresh.h"
#include "debugger/memory_command.h"
#include "debugger/memory_parser.h"
#include "debugger/register_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> lines;
    for (size_t end; (end = text.find('\n')) != std::string_view::npos; text.remove_prefix(end + 1))
        lines.emplace_back(text.substr(0, end));
    lines.emplace_back(text);

    corvane::RegisterParser registers([](corvane::PaneRows) {});
    corvane::PaneRows memory;
    corvane::MemoryParser memoryParser([&](corvane::PaneRows rows) { memory = std::move(rows); });
    corvane::DisassemblyListing listing;
    memoryParser.Take(corvane::kBeginSentinel);
    for (const std::string& line : lines) {
        registers.Take(line);
        memoryParser.Take(line);
        listing.TakeLine(line);
    }
    registers.Take(corvane::kEndSentinel);
    memoryParser.Take(corvane::kEndSentinel);
    const corvane::StoppedFrame frame = corvane::ReadStoppedFrame(lines);
    listing.MarkCurrentInstruction(frame.address.empty() ? lines.front() : frame.address);

    const corvane::MemoryHalfwords fields = {"0x1234", "0x0000", "0xffff", "0x00AB",
                                             "0x0001", "0x8000", "0x7fff", "0x4142"};
    for (const corvane::PaneRow& row : memory.rows) {
        for (const std::string& command : corvane::MemoryEditCommands(row.cells, fields)) {
            if (command.rfind("print *(unsigned short*)0x", 0) != 0 ||
                command.find_first_of("\n\r;") != std::string::npos)
                __builtin_trap();
        }
    }
    return 0;
}
