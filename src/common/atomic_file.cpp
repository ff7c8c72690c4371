#include "common/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fstream>

namespace corvane {

namespace {

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Creates a new file beside path; the mode 0666 lets the umask decide the
// permissions of a file that did not exist before.
int CreateTempBeside(const std::string& path, std::string& temp) {
    static std::atomic<unsigned> counter{0};
    size_t slash = path.rfind('/');
    std::string dir = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = dir + "." + name + "." + std::to_string(::getpid()) + "." +
               std::to_string(counter++) + ".tmp";
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
    return WriteFileAtomically(path, [bytes](const ByteSink& write) { return write(bytes); });
}

bool WriteFileAtomically(const std::string& path,
                         const std::function<bool(const ByteSink&)>& produce) {
    std::string temp;
    int fd = CreateTempBeside(path, temp);
    if (fd < 0) return false;

    struct stat old {};
    bool ok = produce([fd](std::string_view piece) { return WriteAll(fd, piece); });
    if (ok && ::stat(path.c_str(), &old) == 0) ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok && ::rename(temp.c_str(), path.c_str()) == 0) return true;
    ::unlink(temp.c_str());
    return false;
}

bool ReadWholeFile(const std::string& path, std::string& bytes) {
    // Sized once and read in one call: tag files and the like run to many
    // megabytes.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    bytes.assign(static_cast<size_t>(std::max<std::streamoff>(0, in.tellg())), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(std::max<std::streamsize>(0, in.gcount())));
    return !in.bad();
}

}  // namespace corvane
