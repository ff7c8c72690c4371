#include "gnu_grep.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "common/text_util.h"
#include "shell/child_spawn.h"

namespace corvane::grep {

namespace {

// Well below every system's argument limit, so a batch always starts.
constexpr size_t kBatchBytes = 128 * 1024;
constexpr size_t kBatchFiles = 2000;

bool SameFile(const std::string& a, const std::string& b) {
    struct stat sa {};
    struct stat sb {};
    return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

bool IsUsableGrep(const std::string& path, const std::string& selfPath) {
    return access(path.c_str(), X_OK) == 0 && !SameFile(path, selfPath);
}

int CombineStatus(int combined, int status) {
    if (status >= 2 || combined == 2) return 2;
    return (status == 0 || combined == 0) ? 0 : 1;
}

}  // namespace

std::optional<std::string> FindGnuGrep(const std::string& selfPath) {
    for (const char* path : {"/usr/bin/grep", "/bin/grep"}) {
        if (IsUsableGrep(path, selfPath)) return std::string(path);
    }
    const char* searchPath = std::getenv("PATH");
    if (searchPath == nullptr) return std::nullopt;
    for (const auto& folder : TokenSplit(searchPath, ":")) {
        const std::string path = folder + "/grep";
        if (IsUsableGrep(path, selfPath)) return path;
    }
    return std::nullopt;
}

std::vector<std::string> GnuGrepArguments(const GrepRequest& request) {
    // GNU grep names itself in its messages by argv[0].
    std::vector<std::string> args = {"grep", "--color=never", "--with-filename", "--line-number"};
    if (request.ignoreCase) args.push_back("--ignore-case");
    args.push_back(request.regularExpression ? "--basic-regexp" : "--fixed-strings");
    // -e keeps a pattern that begins with "-" from reading as an option.
    args.push_back("-e");
    args.push_back(request.pattern);
    args.push_back("--");
    return args;
}

int RunGnuGrep(const std::string& grepPath, const GrepRequest& request,
               const std::vector<std::string>& files) {
    const std::vector<std::string> base = GnuGrepArguments(request);
    int combined = 1;
    size_t next = 0;
    while (next < files.size()) {
        std::vector<std::string> args = base;
        size_t bytes = 0;
        while (next < files.size() && args.size() - base.size() < kBatchFiles &&
               (bytes == 0 || bytes + files[next].size() < kBatchBytes)) {
            bytes += files[next].size() + 1;
            args.push_back(files[next++]);
        }
        SpawnOptions options;
        options.program = grepPath;
        pid_t pid = 0;
        if (SpawnChild(args, options, pid) != 0) return 2;
        combined = CombineStatus(combined, WaitForChild(pid));
    }
    return combined;
}

}  // namespace corvane::grep
