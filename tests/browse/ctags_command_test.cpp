/*
 * Builds ctags command lines and splits them again with SplitCommandLine, so the checks see the
 * arguments a program would receive and not the quoting used to carry them. A table pairs file
 * names and a tag file with the expected arguments. Tag file paths that are not absolute must
 * throw instead.
 */
#include "browse/ctags_command.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "shell/command_line_split.h"

namespace corvane {
namespace {

using Args = std::vector<std::string>;

struct CommandCase {
    Args files;
    const char* tagFile;
    Args argv;  // what the program receives
};

// An empty file name is dropped: the third case passes five names and expects four. Without files
// the five fixed arguments remain.
const CommandCase kCommands[] = {
    {{"main.c", "inc/board.h"},
     "/tmp/corvane-tags/p1.tags",
     {"ctags-exuberant", "-f", "/tmp/corvane-tags/p1.tags", "--sort=no", "--fields=+an", "main.c",
      "inc/board.h"}},
    // Names ctags would take for an option or a list file stay file names.
    {{"-R", "--append=yes", "@files", "a-b.c"},
     "/tmp/t.tags",
     {"ctags-exuberant", "-f", "/tmp/t.tags", "--sort=no", "--fields=+an", "./-R", "./--append=yes",
      "./@files", "a-b.c"}},
    // Blanks, quotes, backslashes and shell characters stay in one argument.
    {{"my file.c", "say \"hi\".c", "dir\\\"x.c", "$(rm -rf x);|.c", ""},
     "/tmp/dir with blank/tags \"1\"",
     {"ctags-exuberant", "-f", "/tmp/dir with blank/tags \"1\"", "--sort=no", "--fields=+an",
      "my file.c", "say \"hi\".c", "dir\\\"x.c", "$(rm -rf x);|.c"}},
    {{}, "/t", {"ctags-exuberant", "-f", "/t", "--sort=no", "--fields=+an"}},
};

TEST(CtagsCommandTest, ArgumentsSurviveTheSplit) {
    for (const CommandCase& c : kCommands) {
        SCOPED_TRACE(c.tagFile);
        EXPECT_EQ(SplitCommandLine(CtagsCommandLine(c.files, c.tagFile)), c.argv);
    }
}

TEST(CtagsCommandTest, ATagFileInTheCurrentDirectoryIsRefused) {
    // None of these starts with a slash, the empty path included.
    for (const char* relative : {"tags.tmp", "out/tags", "-x", ""})
        EXPECT_THROW(CtagsCommandLine({"main.c"}, relative), std::invalid_argument) << relative;
}

}  // namespace
}  // namespace corvane
