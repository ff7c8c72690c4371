#pragma once
// A file's state on disk as far as a change by another program shows in it.
#include <cstdint>
#include <string>

namespace corvane {

// The time is kept to the nanosecond, and size and inode are compared too:
// a rewrite within the same second, or a new file renamed over the old one
// with its time copied, still gives another stamp.
struct FileStamp {
    bool present = false;  // false: missing, or its attributes cannot be read
    std::int64_t modifiedNs = 0;
    std::uint64_t size = 0;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The stamp of the file at path now.
FileStamp StampOfFile(const std::string& path);

}  // namespace corvane
