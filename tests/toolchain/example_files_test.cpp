// The example solutions' project and solution files are in the IDE's own
// formats: reading and writing them again gives the same bytes, and every
// project names a core, a target and files that exist.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "project/project.h"
#include "project/project_file_format.h"
#include "project/solution.h"
#include "project/solution_file_format.h"
#include "support/test_environment.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> ExampleFiles(const std::string& extension) {
    std::vector<fs::path> files;
    for (const auto& entry :
         fs::recursive_directory_iterator(fs::path(CORVANE_SOURCE_DIR) / "examples")) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    return files;
}

TEST(ExampleFiles, ProjectFilesAreWrittenBackUnchanged) {
    std::vector<fs::path> projects = ExampleFiles(".epj");
    ASSERT_EQ(projects.size(), 6u);
    for (const auto& file : projects) {
        std::string bytes = test::ReadFileBytes(file);
        Project project;
        ReadProjectText(bytes, project);
        EXPECT_EQ(WriteProjectText(project), bytes) << file;

        EXPECT_FALSE(project.target.empty()) << file;
        for (const auto& source : project.sourceFiles) {
            EXPECT_TRUE(fs::exists(file.parent_path() / source.name)) << source.name;
        }
        if (project.executable) {
            EXPECT_TRUE(fs::exists(file.parent_path() / project.linkScript)) << file;
            EXPECT_NE(project.debuggerScript.find("target remote | tessel-board " + project.core +
                                                  " output/" + project.target + "\r\nload"),
                      std::string::npos)
                << file;
        }
    }
}

TEST(ExampleFiles, SolutionFilesAreWrittenBackUnchanged) {
    std::vector<fs::path> solutions = ExampleFiles(".esl");
    ASSERT_EQ(solutions.size(), 5u);
    for (const auto& file : solutions) {
        std::string bytes = test::ReadFileBytes(file);
        Solution solution;
        ASSERT_TRUE(ReadSolutionText(bytes, solution)) << file;
        std::optional<ActiveSourceView> view;
        if (!solution.lastOpenedFile.empty()) {
            view = ActiveSourceView{solution.lastOpenedFile, solution.lastOpenedLine};
        }
        EXPECT_EQ(WriteSolutionText(solution, view), bytes) << file;
        for (const auto& entry : solution.projects) {
            EXPECT_TRUE(fs::exists(file.parent_path() / (entry->name + ".epj"))) << entry->name;
        }
    }
}

}  // namespace
}  // namespace corvane
