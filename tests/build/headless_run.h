#pragma once
// Runs the built `corvane --build` without a display, as a script would.
#include <filesystem>
#include <string>

#include "support/test_environment.h"
#include "toolchain/kit_test_support.h"

namespace corvane::test {

struct CliRun {
    int status = -1;
    std::string out;  // standard output only
    std::string err;
};

// corvane --build with the arguments (shell words), run in dir.
inline CliRun Corvane(const std::filesystem::path& dir, const std::string& arguments) {
    const std::filesystem::path err = dir / "corvane.stderr";
    const auto run =
        kit::RunIn(dir, "env -u DISPLAY " + kit::ShellQuote(CORVANE_BIN_DIR "/corvane") +
                            " --build " + arguments + " 2>" + kit::ShellQuote(err.string()));
    return {run.status, run.output, ReadFileBytes(err)};
}

}  // namespace corvane::test
