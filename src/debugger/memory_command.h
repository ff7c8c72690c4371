#pragma once
// The Memory pane's command and its halfword edits: the examine command
// built from the pane's address and size fields, and the "print" commands
// that write the halfwords a user changed.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// The eight halfwords of a Memory row, as "0x" and four hex digits.
using MemoryHalfwords = std::array<std::string, 8>;

// "x/" + count + "xh " + address + "\n": count halfwords in hex, count being
// the size field's digit (0 counts as 4) times eight rows' worth. Naming
// the format keeps every halfword at four digits ("x/32h" prints 0x1 until
// a hex format has been named once). Nothing when a field is not a hex
// number as its mask allows ("0x" and digits).
std::optional<std::string> MemoryCommand(std::string_view addressField, std::string_view sizeField);

// The commands that write the changed halfwords of a Memory row: for each
// of the eight fields whose text is not in its value cell, "print *(unsigned
// short*)" + the halfword's address + "=" + the new text. The row's
// Address cell may carry a symbol ("0x100 <buf>").
std::vector<std::string> MemoryEditCommands(const std::vector<std::string>& rowCells,
                                            const MemoryHalfwords& fields);

}  // namespace corvane
