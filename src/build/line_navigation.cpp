#include "build/line_navigation.h"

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
    return SourceLocation{std::string(text.substr(0, fileEnd)),
                          LeadingNumber(text.substr(fileEnd + 1, numberEnd - fileEnd - 1))};
}

std::optional<SourceLocation> DiagnosticTarget(std::string_view paneLine) {
    auto location = ParseDiagnosticLine(paneLine);
    if (!location || location->line <= 0) return std::nullopt;
    if (!ToNativePath(location->file)) return std::nullopt;
    return location;
}

std::optional<SourceLocation> ParseResultLine(std::string_view paneLine) {
    size_t fileEnd = paneLine.find(':');
    if (fileEnd == std::string_view::npos) return std::nullopt;
    const bool driveLetter =
        paneLine.find("/cygdrive") == std::string_view::npos && StartsWithDriveLetter(paneLine);
    if (driveLetter) {
        fileEnd = paneLine.find(':', fileEnd + 1);
        if (fileEnd == std::string_view::npos) return std::nullopt;
    }
    const int line = LeadingNumber(paneLine.substr(fileEnd + 1));
    if (line <= 0 || fileEnd == 0) return std::nullopt;
    return SourceLocation{std::string(paneLine.substr(0, fileEnd)), line};
}

}  // namespace corvane
