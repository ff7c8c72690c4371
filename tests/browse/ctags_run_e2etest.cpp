#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "browse/ctags_command.h"
#include "browse/tag_reader.h"
#include "shell/process_runner.h"
#include "support/test_environment.h"

namespace corvane {
namespace {

// Runs in the directory given and returns to the previous one.
class CurrentDirectory {
  public:
    explicit CurrentDirectory(const std::filesystem::path& dir)
        : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(dir);
    }
    ~CurrentDirectory() { std::filesystem::current_path(previous_); }
    CurrentDirectory(const CurrentDirectory&) = delete;
    CurrentDirectory& operator=(const CurrentDirectory&) = delete;

  private:
    std::filesystem::path previous_;
};

// File names that look like options or list files, with blanks, are parsed
// as files, and the tags go to the file asked for only.
TEST(CtagsRunTest, OddFileNamesAreParsedIntoTheGivenTagFile) {
    test::TempDir project;
    test::TempDir tags;
    const std::string source =
        test::ReadFileBytes(std::string(CORVANE_SOURCE_DIR) + "/tests/browse/fixtures/main.c");
    const std::vector<std::string> files = {"-o main.c", "@list.c"};
    for (const std::string& file : files) test::WriteFileBytes(project.path() / file, source);
    const std::filesystem::path tagFile = tags.path() / "project 1.tags";
    {
        CurrentDirectory inProject(project.path());
        ASSERT_EQ(RunAndWait(CtagsCommandLine(files, tagFile), "", ""), 0);
    }
    std::vector<std::string> mains;
    for (const TagEntry& entry : ReadTagFile(test::ReadFileBytes(tagFile)))
        if (entry.name == "main") mains.push_back(entry.file);
    EXPECT_EQ(mains, (std::vector<std::string>{"./-o main.c", "./@list.c"}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(project.path()),
                            std::filesystem::directory_iterator()),
              2);
}

}  // namespace
}  // namespace corvane
