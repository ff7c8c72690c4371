#include "drive_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "image_file.h"

namespace flashwick {

namespace {

constexpr size_t kBlock = 64 * 1024;
// Drives of boards are small; an image larger than this is no image.
constexpr uint64_t kImageLimit = 512ull << 20;

std::string Reason(const std::string& what) {
    return what + ": " + strerror(errno);
}

// Writes all bytes in blocks, counting them; false (errno set) on failure.
bool WriteAll(int fd, const std::vector<uint8_t>& bytes, WorkControl& control) {
    size_t done = 0;
    while (done < bytes.size() && !control.Cancelled()) {
        ssize_t n = write(fd, bytes.data() + done, std::min(kBlock, bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
        control.Advance(static_cast<uint64_t>(n));
    }
    return true;
}

// Writes bytes to a new temporary file in folder and syncs it; its name, or
// "" with error set.
std::string WriteTemporary(const std::string& folder, const std::string& name,
                           const std::vector<uint8_t>& bytes, WorkControl& control,
                           std::string& error) {
    std::string temporary = folder + "/." + name + ".XXXXXX";
    int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        error = errno == EROFS || errno == EACCES || errno == EPERM
                    ? "the drive folder " + folder + " is read-only (" + strerror(errno) + ")"
                    : Reason("cannot create a file in " + folder);
        return "";
    }
    bool ok = WriteAll(fd, bytes, control) && fsync(fd) == 0;
    if (!ok) error = Reason("cannot write to " + folder);
    if (close(fd) != 0 && ok) {
        error = Reason("cannot write to " + folder);
        ok = false;
    }
    if (ok && !control.Cancelled()) return temporary;
    unlink(temporary.c_str());
    return "";
}

void SyncFolder(const std::string& folder) {
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

}  // namespace

std::string DriveFolderProblem(const std::string& folder) {
    struct stat info {};
    if (folder.empty()) return "no drive folder was given";
    if (stat(folder.c_str(), &info) != 0)
        return "the drive folder " + folder + " does not exist (is the board's drive mounted?)";
    if (!S_ISDIR(info.st_mode)) return folder + " is not a folder";
    struct statvfs volume {};
    if ((statvfs(folder.c_str(), &volume) == 0 && (volume.f_flag & ST_RDONLY) != 0) ||
        access(folder.c_str(), W_OK) != 0)
        return "the drive folder " + folder + " is read-only";
    return "";
}

std::string CopyToDrive(const std::string& image, const std::string& folder, WorkControl& control) {
    std::string error = DriveFolderProblem(folder);
    std::vector<uint8_t> bytes;
    if (!error.empty() || !ReadWholeFile(image, bytes, error, kImageLimit)) return error;
    if (control.Cancelled()) return kCancelled;
    std::string name = image.substr(image.find_last_of('/') + 1);
    control.SetStage("Copying " + name, bytes.size());
    std::string temporary = WriteTemporary(folder, name, bytes, control, error);
    if (temporary.empty()) return control.Cancelled() ? kCancelled : error;
    std::string target = folder + "/" + name;
    if (rename(temporary.c_str(), target.c_str()) != 0) {
        error = Reason("cannot name the copy " + target);
        unlink(temporary.c_str());
        return error;
    }
    SyncFolder(folder);
    control.SetStage("Verifying " + name, bytes.size());
    std::vector<uint8_t> copy;
    if (!ReadWholeFile(target, copy, error, kImageLimit)) return error;
    control.Advance(copy.size());
    if (copy != bytes) return "verify failed: " + target + " differs from " + image;
    return "";
}

}  // namespace flashwick
