/*
 * Picks the file and line out of text copied from an output pane. Build pane lines go through
 * ParseDiagnosticLine to DiagnosticTarget, which refuses line numbers below 1 and makes the name
 * absolute; find pane lines go through ParseResultLine to ResultTarget, which puts the search
 * folder before a relative name. Both parsers read numbers with LeadingNumber and keep no state
 * between calls. ByteOffsetOfColumn turns a column into a position within the source line's text.
 */
#include "builder/line_navigation.h"

#include <cctype>
#include <cstdlib>

#include "shell/toolchain_env.h"

namespace corvane {

namespace {

// The number at the start of text as the C library's atoi reads it, without
// its overflow: leading blanks, a sign, then digits.
int LeadingNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > 1000000000) break;  // far beyond any source line
    }
    return static_cast<int>(negative ? -value : value);
}

bool StartsWithDriveLetter(std::string_view line) {
    return line.size() >= 2 && std::isalpha(static_cast<unsigned char>(line[0])) && line[1] == ':';
}

}  // namespace

std::string CutPaneLine(std::string_view line) {
    return std::string(line.substr(0, kPaneLineBuffer - 1));
}

bool IsDiagnosticPaneLine(std::string_view line) {
    return line.size() >= 2 && line[1] == '!';
}

bool IsResultPaneLine(std::string_view line) {
    return line.find(':') != std::string_view::npos;
}

std::optional<SourceLocation> ParseDiagnosticLine(std::string_view paneLine) {
    if (paneLine.size() < 3) return std::nullopt;
    const std::string_view text = paneLine.substr(3);
    const size_t fileEnd = text.find(':', 2);
    if (fileEnd == std::string_view::npos) return std::nullopt;
    const size_t numberEnd = text.find(':', fileEnd + 1);
    if (numberEnd == std::string_view::npos) return std::nullopt;
    SourceLocation location{std::string(text.substr(0, fileEnd)),
                            LeadingNumber(text.substr(fileEnd + 1, numberEnd - fileEnd - 1))};
    const size_t columnEnd = text.find(':', numberEnd + 1);
    if (columnEnd != std::string_view::npos && columnEnd > numberEnd + 1) {
        const std::string_view column = text.substr(numberEnd + 1, columnEnd - numberEnd - 1);
        // Message text can stand here and begin with a number, as in "main.c:12: 2 errors: x";
        // this test keeps it from being read as a column, which then stays 0.
        if (column.find_first_not_of("0123456789") == std::string_view::npos)
            location.column = LeadingNumber(column);
    }
    return location;
}

int ByteOffsetOfColumn(std::string_view lineText, int column) {
    constexpr int kTabStop = 8;
    int cell = 1;
    for (size_t i = 0; i < lineText.size(); ++i) {
        const auto byte = static_cast<unsigned char>(lineText[i]);
        // Continuation bytes take up no cell, so a character of several bytes counts once.
        if ((byte & 0xC0) == 0x80) continue;  // inside a UTF-8 character
        if (cell >= column || byte == '\n' || byte == '\r') return static_cast<int>(i);
        // From cell 1 or 8 a tab leads to cell 9, from cell 9 to 17. A column past the tab's first
        // cell but within its width therefore yields the character after the tab.
        cell = byte == '\t' ? (cell - 1) / kTabStop * kTabStop + kTabStop + 1 : cell + 1;
    }
    return static_cast<int>(lineText.size());
}

std::optional<SourceLocation> DiagnosticTarget(std::string_view paneLine,
                                               const std::string& buildDirectory) {
    auto location = ParseDiagnosticLine(paneLine);
    if (!location || location->line <= 0) return std::nullopt;
    if (!ToNativePath(location->file, buildDirectory)) return std::nullopt;
    return location;
}

std::optional<SourceLocation> ParseResultLine(std::string_view paneLine) {
    size_t fileEnd = paneLine.find(':');
    if (fileEnd == std::string_view::npos) return std::nullopt;
    const bool driveLetter =
        paneLine.find("/cygdrive") == std::string_view::npos && StartsWithDriveLetter(paneLine);
    if (driveLetter) {
        // For "C:/a.c:12:x" the end of the name moves from index 1 to 6, and the number is read
        // from "12:x".
        fileEnd = paneLine.find(':', fileEnd + 1);
        if (fileEnd == std::string_view::npos) return std::nullopt;
    }
    const int line = LeadingNumber(paneLine.substr(fileEnd + 1));
    // Refusing a fileEnd of 0 also guarantees a non-empty name, which ResultTarget relies on when
    // it calls front().
    if (line <= 0 || fileEnd == 0) return std::nullopt;
    return SourceLocation{std::string(paneLine.substr(0, fileEnd)), line};
}

std::optional<SourceLocation> ResultTarget(std::string_view paneLine,
                                           const std::string& searchFolder) {
    auto location = ParseResultLine(paneLine);
    if (!location || searchFolder.empty() || location->file.front() == '/') return location;
    const bool separated = searchFolder.back() == '/';
    location->file = searchFolder + (separated ? "" : "/") + location->file;
    return location;
}

}  // namespace corvane
