#include "editor/source_file_check.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace corvane {

namespace {

constexpr std::uint64_t kComponentLimit = std::uint64_t{1} << 30;

const char* KindOf(mode_t mode) {
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISSOCK(mode)) return "a socket";
    return "of an unknown kind";
}

SourceFileCheck Judge(const struct stat& info) {
    SourceFileCheck check;
    if (!S_ISREG(info.st_mode)) {
        check.problem = SourceFileProblem::NotRegular;
        check.kind = KindOf(info.st_mode);
        return check;
    }
    check.size = static_cast<std::uint64_t>(info.st_size);
    if (check.size > EditableFileLimit()) check.problem = SourceFileProblem::TooLarge;
    return check;
}

std::string Megabytes(std::uint64_t bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / (1024.0 * 1024.0));
    return text;
}

}  // namespace

std::uint64_t EditableFileLimitFor(std::uint64_t physicalMemory) {
    if (physicalMemory == 0) return kComponentLimit;  // unknown
    return std::min(kComponentLimit, physicalMemory / 4);
}

std::uint64_t EditableFileLimit() {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    const std::uint64_t memory =
        pages > 0 && pageSize > 0
            ? static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize)
            : 0;
    return EditableFileLimitFor(memory);
}

SourceFileCheck OpenSourceFile(const std::string& path, UniqueFd& fd) {
    fd.Reset();
    // Judged by name first, so that no device is ever opened.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return {SourceFileProblem::CannotOpen};
    if (SourceFileCheck byName = Judge(info); byName.problem != SourceFileProblem::None)
        return byName;
    // Non-blocking, in case the name was swapped for a pipe in between; the
    // descriptor is judged again, as it is what gets read.
    UniqueFd opened(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!opened.Valid() || ::fstat(opened.Get(), &info) != 0)
        return {SourceFileProblem::CannotOpen};
    SourceFileCheck check = Judge(info);
    if (check.problem == SourceFileProblem::None) fd = std::move(opened);
    return check;
}

std::string SourceFileMessage(const std::string& path, const SourceFileCheck& check) {
    const std::string name = "\"" + path + "\"";
    switch (check.problem) {
        case SourceFileProblem::None:
            return "";
        case SourceFileProblem::CannotOpen:
            return "File " + name + " could not be opened for reading.";
        case SourceFileProblem::NotRegular:
            return "File " + name + " is " + check.kind +
                   ", not a regular file.\nOnly regular files can be opened in the editor.";
        case SourceFileProblem::TooLarge:
            return "File " + name + " is too large to open (" + Megabytes(check.size) +
                   ").\nThe editor opens files of up to " + Megabytes(EditableFileLimit()) + ".";
    }
    return "";
}

}  // namespace corvane
