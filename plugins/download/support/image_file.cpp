#include "image_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>

#include "elf_image.h"
#include "intel_hex.h"

namespace flashwick {

namespace {
// More than any target of these boards can hold; a larger file is a mistake
// that would otherwise fill the memory.
constexpr uint64_t kImageLimit = 512ull << 20;
}  // namespace

uint64_t Image::TotalBytes() const {
    uint64_t total = 0;
    for (const auto& segment : segments) total += segment.bytes.size();
    return total;
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& error,
                   uint64_t limit) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = "cannot open " + path + ": " + strerror(errno);
        return false;
    }
    struct stat info {};
    bool ok = fstat(fd, &info) == 0;
    if (!ok || !S_ISREG(info.st_mode)) {
        error = path + " is not a regular file";
        ok = false;
    } else if (static_cast<uint64_t>(info.st_size) > limit) {
        error = path + " is too large (" + std::to_string(info.st_size) + " bytes)";
        ok = false;
    } else {
        bytes.resize(static_cast<size_t>(info.st_size));
        size_t done = 0;
        while (ok && done < bytes.size()) {
            ssize_t got = read(fd, bytes.data() + done, bytes.size() - done);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) {
                error = "cannot read " + path + ": " + (got < 0 ? strerror(errno) : "it shrank");
                ok = false;
            } else {
                done += static_cast<size_t>(got);
            }
        }
    }
    close(fd);
    return ok;
}

std::string UpperExtension(const std::string& path) {
    size_t slash = path.find_last_of('/');
    size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    std::string extension = path.substr(dot + 1);
    for (char& c : extension) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
    return extension;
}

Image ReadImage(const std::string& path, uint64_t binAddress) {
    Image image;
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, bytes, image.error, kImageLimit)) return image;
    std::string extension = UpperExtension(path);
    if (extension == "BIN") {
        if (bytes.empty()) {
            image.error = "it is empty";
        } else {
            image.segments.push_back({binAddress, std::move(bytes)});
        }
    } else if (extension == "HEX" || extension == "IHX") {
        image = ReadIntelHex(std::string(bytes.begin(), bytes.end()));
    } else {
        image = ReadElfImage(bytes);
    }
    if (!image.error.empty()) image.error = path + ": " + image.error;
    return image;
}

}  // namespace flashwick
