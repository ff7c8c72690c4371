#pragma once
// What the editor agrees to read. Only a regular file of a size the editing
// component can hold is read: a named pipe would block the program until a
// writer appears, a device such as /dev/zero never ends, and a directory or
// socket has no text at all.
#include <cstdint>
#include <string>

#include "shell/unique_fd.h"

namespace corvane {

enum class SourceFileProblem { None, CannotOpen, NotRegular, TooLarge };

struct SourceFileCheck {
    SourceFileProblem problem = SourceFileProblem::None;
    std::uint64_t size = 0;  // bytes, for a regular file
    std::string kind;        // what the path is when it is not a regular file
};

// The largest file the editor reads, in bytes. The component counts
// positions in a signed 32-bit number and keeps a style byte beside every
// text byte, so it holds 1 GiB at most; on a machine with little memory the
// limit is a quarter of the physical memory instead.
std::uint64_t EditableFileLimitFor(std::uint64_t physicalMemory);
std::uint64_t EditableFileLimit();

// Opens the path for reading without ever blocking and keeps the descriptor
// in fd only when the file may be read (problem None). Nothing is read.
SourceFileCheck OpenSourceFile(const std::string& path, UniqueFd& fd);

// The message telling the user why the path was not opened.
std::string SourceFileMessage(const std::string& path, const SourceFileCheck& check);

}  // namespace corvane
