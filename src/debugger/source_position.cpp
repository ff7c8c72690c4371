/*
 * Splits an annotation at its colons and takes the first non-empty field as the file and the
 * second as the line number.
 */
#include "debugger/source_position.h"

#include <charconv>
#include <vector>

#include "debugger/response_scanner.h"

namespace corvane {

std::optional<SourcePosition> ParseSourcePosition(std::string_view annotation) {
    std::vector<std::string_view> fields;
    std::string_view rest = WithoutLeadingBlanks(annotation);
    while (!rest.empty()) {
        const size_t colon = rest.find(':');
        std::string_view field = rest.substr(0, colon);
        // Empty fields do not count: ":a.c::12" gives "a.c" and "12".
        if (!field.empty()) fields.push_back(field);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    if (fields.size() < 2) return std::nullopt;
    int line = 0;
    const auto [end, error] =
        std::from_chars(fields[1].data(), fields[1].data() + fields[1].size(), line);
    // A field without leading digits or too large for an int sets error; zero and negative numbers
    // parse, so they are refused separately.
    if (error != std::errc() || line <= 0) return std::nullopt;
    return SourcePosition{std::string(fields[0]), line};
}

}  // namespace corvane
