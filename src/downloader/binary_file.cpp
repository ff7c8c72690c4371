/*
 * Opens a regular file and reads it in rows of kBytesPerRow bytes at whatever address is asked
 * for. The object owns the descriptor from Open until its destructor closes it. Size and RowAt ask
 * the system each time, so changes to the file show up in later calls.
 */
#include "downloader/binary_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace corvane {

namespace {

// Expects a mode already known not to be a regular file; whatever is no folder, pipe or socket is
// called a device.
std::string NotRegularReason(const std::string& path, mode_t mode) {
    if (S_ISDIR(mode)) return path + " is a folder, not a file.";
    if (S_ISFIFO(mode)) return path + " is a pipe, not a file.";
    if (S_ISSOCK(mode)) return path + " is a socket, not a file.";
    return path + " is a device, not a file.";
}

}  // namespace

std::unique_ptr<BinaryFile> BinaryFile::Open(const std::string& path, std::string& reason) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) {
        reason = path + " cannot be opened: " + std::strerror(errno);
        return nullptr;
    }
    // Checked before open, because opening a device can already have effects.
    if (!S_ISREG(st.st_mode)) {
        reason = NotRegularReason(path, st.st_mode);
        return nullptr;
    }
    // Non-blocking, in case a pipe took the file's place since the check.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        reason = path + " cannot be opened: " + std::strerror(errno);
        return nullptr;
    }
    // The check is repeated on the descriptor, since the path may lead to something else by now
    // than when stat looked at it.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        reason = NotRegularReason(path, st.st_mode);
        close(fd);
        return nullptr;
    }
    return std::unique_ptr<BinaryFile>(new BinaryFile(fd));
}

BinaryFile::~BinaryFile() {
    close(fd_);
}

uint64_t BinaryFile::Size() const {
    struct stat st {};
    return fstat(fd_, &st) == 0 ? static_cast<uint64_t>(st.st_size) : 0;
}

HexRow BinaryFile::RowAt(uint64_t address) const {
    unsigned char bytes[kBytesPerRow];
    ssize_t got = 0;
    do {
        // pread takes the offset with the call and moves no file position, so rows can be read in
        // any order from a const method. A read interrupted by a signal is repeated.
        got = pread(fd_, bytes, sizeof bytes, static_cast<off_t>(address));
    } while (got < 0 && errno == EINTR);
    return FormatHexRow(address, bytes, got > 0 ? static_cast<size_t>(got) : 0);
}

}  // namespace corvane
