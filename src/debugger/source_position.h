#pragma once
// The file and line of the debugger's source-position annotation
// "FILE:LINE:CHARACTER:MIDDLE:ADDRESS".
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

struct SourcePosition {
    std::string file;  // in the debugger's (POSIX) form
    int line = 0;      // from 1
    bool operator==(const SourcePosition&) const = default;
};

// Leading blanks are ignored and empty fields skipped; nothing when no field
// is left, or no positive line follows the file.
std::optional<SourcePosition> ParseSourcePosition(std::string_view annotation);

}  // namespace corvane
