// grep of the install directory: searches the files named by masks in the
// current folder (and its subfolders with S) for a fixed text or, with G, a
// basic regular expression, and prints "path:line:text" for every match.
// Exit status as GNU grep's: 0 found, 1 nothing found, 2 trouble.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "file_collector.h"
#include "gnu_grep.h"
#include "grep_request.h"

namespace {

// Set for the GNU grep we start: if it ever turns out to be a copy of this
// program, it refuses instead of starting itself again and again.
constexpr char kNestedMarker[] = "CORVANE_GREP_WRAPPER";

std::string SelfPath() {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : self.string();
}

void PrintError(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    using namespace corvane::grep;
    if (std::getenv(kNestedMarker) != nullptr) {
        PrintError("grep: GNU grep not found (the grep found is this program again)");
        return 2;
    }
    std::string error;
    const auto request = ParseGrepRequest(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!request) {
        PrintError(error);
        return 2;
    }
    const auto gnuGrep = FindGnuGrep(SelfPath());
    if (!gnuGrep) {
        PrintError("grep: GNU grep not found in /usr/bin, /bin or on the search path");
        return 2;
    }
    bool folderError = false;
    const auto files =
        CollectFiles(request->masks, request->subfolders, [&](const std::string& message) {
            PrintError(message);
            folderError = true;
        });
    std::fflush(stderr);
    // Source files are 8-bit text in any code page: in the C locale every
    // byte is a character, so no file is taken for binary over its accents.
    setenv("LC_ALL", "C", 1);
    setenv(kNestedMarker, "1", 1);
    const int status = files.empty() ? 1 : RunGnuGrep(*gnuGrep, *request, files);
    return folderError ? 2 : status;
}
