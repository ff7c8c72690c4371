/*
 * Builds the debugger commands that read and write the memory pane's halfwords, refusing or
 * skipping text that is not a "0x" number.
 */
#include "debugger/memory_command.h"

#include <algorithm>
#include <cctype>

namespace corvane {

namespace {

bool IsHexDigit(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// "0x" followed by one or more hex digits and nothing else.
bool IsHexNumber(std::string_view text) {
    return text.size() > 2 && text.starts_with("0x") &&
           std::all_of(text.begin() + 2, text.end(), IsHexDigit);
}

int HexDigitValue(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10;
}

}  // namespace

std::optional<std::string> MemoryCommand(std::string_view addressField,
                                         std::string_view sizeField) {
    // Keeps "0x" and at most eight digits; anything behind them is ignored.
    const std::string_view address = addressField.substr(0, 10);
    if (!IsHexNumber(address) || sizeField.size() != 3 || !IsHexNumber(sizeField))
        return std::nullopt;
    const int rows = HexDigitValue(sizeField[2]);
    // Size "0x3" asks for 24 halfwords, "0x0" for 32 and "0xa" for 80.
    const int count = (rows == 0 ? 4 : rows) * 8;
    return "x/" + std::to_string(count) + "xh " + std::string(address) + "\n";
}

std::vector<std::string> MemoryEditCommands(const std::vector<std::string>& rowCells,
                                            const MemoryHalfwords& fields) {
    std::vector<std::string> commands;
    if (rowCells.size() < 9) return commands;
    const std::string base = rowCells[0].substr(0, rowCells[0].find(' '));
    if (!IsHexNumber(base)) return commands;
    for (size_t i = 0; i < fields.size(); ++i) {
        // An invalid field is skipped without stopping the others, and so is one whose text its
        // cell already contains.
        if (!IsHexNumber(fields[i]) || rowCells[i + 1].find(fields[i]) != std::string::npos)
            continue;
        std::string address = base;
        // The last digit is replaced, not added to, so the row must start at a multiple of 16:
        // field 3 of row "0x100" is written to 0x106. Unlike the examine command, these commands
        // carry no line feed.
        address.back() = "02468ace"[i];
        commands.push_back("print *(unsigned short*)" + address + "=" + fields[i]);
    }
    return commands;
}

}  // namespace corvane
