#pragma once
// Output of the kit's debugger recorded by tests/debugger/recorded/record.py:
// one file per command, from after the command up to and including the
// prompt that ended its answer.
#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "support/test_environment.h"

namespace corvane::test {

// The folder the recordings were made in; position annotations name files
// below it.
inline constexpr std::string_view kRecordedProjectDir = "/tmp/corvane-rec/kestrel-blinky";

inline std::filesystem::path RecordedGdbDir() {
    return std::filesystem::path(CORVANE_SOURCE_DIR) / "tests/debugger/recorded";
}

// The bytes of recorded/<name>.txt.
inline std::string RecordedGdbOutput(std::string_view name) {
    return ReadFileBytes(RecordedGdbDir() / (std::string(name) + ".txt"));
}

// Names of all recordings, without ".txt", in sorted order.
inline std::vector<std::string> RecordedGdbNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(RecordedGdbDir()))
        if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The LF-terminated lines of output as the console reader hands them on:
// leading blanks and one trailing CR removed (the unterminated prompt is not
// a line).
inline std::vector<std::string> RecordedLines(std::string_view output) {
    std::vector<std::string> lines;
    for (size_t end; (end = output.find('\n')) != std::string_view::npos;
         output.remove_prefix(end + 1)) {
        std::string_view line = output.substr(0, end);
        while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
    }
    return lines;
}

}  // namespace corvane::test
