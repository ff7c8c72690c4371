#include "common/relative_name.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(RelativeName, FollowsTheStoredNameRule) {
    struct Case {
        const char* file;
        const char* dir;
        const char* expected;
    };
    const Case cases[] = {
        // Windows names as found in existing project files.
        {"C:\\work\\demo\\src\\main.c", "C:\\work\\demo\\", "src/main.c"},
        {"C:\\work\\common\\util.c", "C:\\work\\demo\\", "../common/util.c"},
        {"D:\\lib\\x.c", "C:\\work\\demo\\", "d:\\lib\\x.c"},
        {"C:\\work\\demo\\main.c", "c:\\work\\demo", "main.c"},
        {"C:\\work\\demo\\", "C:\\work\\demo\\", ""},
        {"C:/work/demo/sub/a.c", "C:\\work\\demo\\", "sub/a.c"},
        // POSIX names.
        {"/home/u/demo/src/main.c", "/home/u/demo/", "src/main.c"},
        {"/home/u/demo/main.c", "/home/u/demo", "main.c"},
        {"/home/u/common/util.c", "/home/u/demo/", "../common/util.c"},
        {"/home/u/x.c", "/home/u/demo/sub/", "../../x.c"},
        {"/home/u/demox/a.c", "/home/u/demo/", "../demox/a.c"},
        {"/usr/include/stdio.h", "/home/u/demo/", "/usr/include/stdio.h"},
        {"/home/u/demo/", "/home/u/demo/", ""},
        {"/home/U/demo/a.c", "/home/u/demo/", "../../U/demo/a.c"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RelativeName(c.file, c.dir), c.expected) << c.file << " in " << c.dir;
}

}  // namespace
}  // namespace corvane
