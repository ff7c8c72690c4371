#include "debugger/breakpoint_info_rows.h"

#include <cctype>
#include <charconv>

#include "shell/toolchain_env.h"

namespace corvane {

namespace {

std::string_view WithoutLeadingBlanks(std::string_view text) {
    const size_t start = text.find_first_not_of(' ');
    return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

std::string BreakpointInfoRow(std::string_view responseLine) {
    if (!responseLine.empty() && responseLine[0] == '\t')
        return "    " + std::string(responseLine.substr(1));
    return std::string(responseLine);
}

std::optional<SourcePosition> BreakpointInfoRowPosition(std::string_view row) {
    const size_t at = row.find(" at ");
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view where = WithoutLeadingBlanks(row.substr(at + 3));
    const std::string text = CygdriveToNative(where);
    // A converted name starts with its drive ("c:/work/main.c"), whose
    // colon is part of the file name.
    const size_t nameStart = text.size() == where.size() ? 0 : 2;
    const size_t colon = text.find(':', nameStart);
    if (colon == std::string::npos) return std::nullopt;
    const size_t lineEnd = std::min(text.find(':', colon + 1), text.size());
    int line = 0;
    const char* first = text.data() + colon + 1;
    if (std::from_chars(first, text.data() + lineEnd, line).ptr == first) return std::nullopt;
    return SourcePosition{text.substr(0, colon), line};
}

std::optional<BreakpointRemoval> BreakpointInfoRowRemoval(std::string_view row) {
    row = WithoutLeadingBlanks(row);
    if (row.empty() || !IsDigit(row[0])) return std::nullopt;
    const size_t blank = row.find(' ');
    const std::string_view number = row.substr(0, blank);
    for (char c : number)
        if (!IsDigit(c)) return std::nullopt;
    // The debugger cannot delete a single location, and deleting the whole
    // breakpoint from its heading row would leave its list entries behind.
    if (row.find("<MULTIPLE>") != std::string_view::npos) return std::nullopt;

    BreakpointRemoval removal;
    removal.command =
        "delete " + std::string(blank == std::string_view::npos ? row : row.substr(0, blank + 1)) +
        "\n";
    const size_t at = row.find(" at ", 1);
    if (at != std::string_view::npos) {
        const std::string_view where = row.substr(at + 4);
        const size_t colon = where.find(':');
        removal.file = std::string(where.substr(0, colon));
        if (colon != std::string_view::npos) removal.line = std::string(where.substr(colon + 1));
    }
    return removal;
}

}  // namespace corvane
