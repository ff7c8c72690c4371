#pragma once
// What the tests of files changed by other programs share: the two
// questions as the user reads them, and a file time set to the nanosecond.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

namespace corvane::test {

inline std::string ModifiedOutsideQuestion(const std::string& path) {
    return path + " has been modified outside.\nDo you want to reload it and lose the changes made";
}

inline std::string DeletedOutsideQuestion(const std::string& path) {
    return path +
           " has been deleted or is no longer avilable.\nDo you wish to keep the file open in "
           "editor?Yes to keep the file, no to close it.";
}

inline void SetFileTime(const std::string& path, timespec when) {
    const timespec times[2] = {when, when};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

}  // namespace corvane::test
