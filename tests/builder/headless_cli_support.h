#pragma once
// Running `corvane --build` as a user does, and reading what it printed.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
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

// corvane --build with the arguments, run in dir and ended after
// timeoutSeconds. Its standard error is kept beside dir, which may be
// read-only.
inline CliRun Corvane(const std::filesystem::path& dir, const std::string& arguments,
                      int timeoutSeconds = 120) {
    const std::filesystem::path err = dir.parent_path() / (dir.filename().string() + ".stderr");
    const auto run = kit::RunIn(dir,
                                "env -u DISPLAY " + kit::ShellQuote(CORVANE_BIN_DIR "/corvane") +
                                    " --build " + arguments + " 2>" + kit::ShellQuote(err.string()),
                                timeoutSeconds);
    return {run.status, run.output, ReadFileBytes(err)};
}

// Every entry below dir by its path relative to dir: a regular file's bytes,
// or what kind of entry it is.
using FolderSnapshot = std::map<std::string, std::string>;
inline FolderSnapshot Snapshot(const std::filesystem::path& dir) {
    FolderSnapshot entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        const std::string name = entry.path().lexically_relative(dir).string();
        if (entry.is_symlink())
            entries[name] =
                "<link to " + std::filesystem::read_symlink(entry.path()).string() + ">";
        else if (entry.is_regular_file())
            entries[name] = ReadFileBytes(entry.path());
        else
            entries[name] = entry.is_directory() ? "<folder>" : "<special file>";
    }
    return entries;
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
