#pragma once
// Running `corvane --build` as a user does, and reading what it printed.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_environment.h"
#include "toolchain/kit_test_support.h"

namespace corvane::test {

struct CliRun {
    int status = -1;
    std::string out;  // standard output only
    std::string err;
};

// corvane --build with the arguments, run in dir. Its standard error is kept
// beside dir, which may be read-only.
inline CliRun Corvane(const std::filesystem::path& dir, const std::string& arguments) {
    const std::filesystem::path err = dir.parent_path() / (dir.filename().string() + ".stderr");
    const auto run =
        kit::RunIn(dir, "env -u DISPLAY " + kit::ShellQuote(CORVANE_BIN_DIR "/corvane") +
                            " --build " + arguments + " 2>" + kit::ShellQuote(err.string()));
    return {run.status, run.output, ReadFileBytes(err)};
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

inline void ReplaceInFile(const std::filesystem::path& file, const std::string& from,
                          const std::string& to) {
    std::string text = ReadFileBytes(file);
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " in " << file;
    text.replace(at, from.size(), to);
    WriteFileBytes(file, text);
}

}  // namespace corvane::test
