#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "browse/tag_run.h"
#include "support/test_environment.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

std::string Fixture(const std::string& name) {
    return test::ReadFileBytes(std::string(CORVANE_SOURCE_DIR) + "/tests/browse/fixtures/" + name);
}

// Points the temporary folder at a folder of the test's own for its life.
class OwnTemporaryFolder {
  public:
    OwnTemporaryFolder() {
        if (const char* old = std::getenv("TMPDIR")) previous_ = old;
        setenv("TMPDIR", folder_.path().c_str(), 1);
    }
    ~OwnTemporaryFolder() {
        if (previous_.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", previous_.c_str(), 1);
    }
    bool Empty() const { return fs::is_empty(folder_.path()); }

  private:
    test::TempDir folder_;
    std::string previous_;
};

std::vector<std::string> FilesOf(const std::vector<TagEntry>& entries, const std::string& name) {
    std::vector<std::string> files;
    for (const TagEntry& entry : entries)
        if (entry.name == name) files.push_back(entry.file);
    return files;
}

// Names that look like options or list files, with blanks, are parsed as
// files in the project folder and named as the project names them; a FIFO
// among them holds nothing up; the tag file is gone afterwards.
TEST(CtagsRunTest, OddFileNamesAreParsedInTheProjectFolder) {
    test::TempDir project;
    OwnTemporaryFolder temporary;
    const std::vector<std::string> files = {"-o main.c", "@list.c", "fifo.c"};
    for (const std::string& file : {files[0], files[1]})
        test::WriteFileBytes(project.path() / file, Fixture("main.c"));
    ASSERT_EQ(mkfifo((project.path() / "fifo.c").c_str(), 0600), 0);
    const fs::path before = fs::current_path();
    const std::vector<TagEntry> entries = ParseFiles(project.path().string(), files);
    EXPECT_EQ(FilesOf(entries, "main"), (std::vector<std::string>{"-o main.c", "@list.c"}));
    EXPECT_EQ(fs::current_path(), before);
    EXPECT_TRUE(temporary.Empty());
}

// A macro is addressed by its line: its tooltip text is read from the file.
TEST(CtagsRunTest, MacrosGetTheirSourceLine) {
    test::TempDir project;
    test::WriteFileBytes(project.path() / "main.c", Fixture("main.c"));
    const std::vector<TagEntry> entries = ParseFiles(project.path().string(), {"main.c"});
    auto macro = std::find_if(entries.begin(), entries.end(),
                              [](const TagEntry& entry) { return entry.name == "LED_PIN"; });
    ASSERT_NE(macro, entries.end());
    EXPECT_EQ(macro->pattern, "#define LED_PIN 5");
}

// The files are parsed in shares side by side: their entries joined are
// those of one ctags run over all of them, in the same order.
TEST(CtagsRunTest, SharesJoinedAreOneRun) {
    const std::string fixtures = std::string(CORVANE_SOURCE_DIR) + "/tests/browse/fixtures/";
    std::vector<TagEntry> entries = ParseFiles(fixtures, {"classes.cpp", "main.c", "startup.s"});
    std::vector<TagEntry> recorded = ReadTagFile(test::ReadFileBytes(
        std::string(CORVANE_SOURCE_DIR) + "/tests/browse/recorded/project.tags"));
    FillLinePatterns(recorded, fixtures);
    EXPECT_EQ(entries, recorded);
}

TEST(CtagsRunTest, AStoppedRunGivesNothingAndLeavesNothing) {
    test::TempDir project;
    OwnTemporaryFolder temporary;
    test::WriteFileBytes(project.path() / "main.c", Fixture("main.c"));
    EXPECT_TRUE(ParseFiles(project.path().string(), {"main.c"}, [] { return true; }).empty());
    EXPECT_TRUE(ParseFiles((project.path() / "missing").string(), {"main.c"}).empty());
    EXPECT_TRUE(temporary.Empty());
}

}  // namespace
}  // namespace corvane
