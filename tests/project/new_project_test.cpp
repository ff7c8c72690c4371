// Creating a new project with its solution once a wizard has accepted: the
// checks made before a plug-in runs, the directories, the wizard's files,
// and the files and open solution that result.
#include "project/new_project.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "project_test_support.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

class NewProjectTest : public test::ProjectFixture {
  protected:
    std::unique_ptr<Project> WizardProject() {
        auto project = std::make_unique<Project>();
        project->core = "osprey";
        project->target = "demo.elf";
        project->sourceFiles.push_back({"main.c", true, ""});
        return project;
    }

    std::optional<std::string> Create(const NewProjectRequest& request,
                                      WizardFileWriter writer = nullptr) {
        return CreateNewProject(request, WizardProject(), writer, workspace);
    }

    std::string Dir() const { return fs::canonical(dir_.path()).string(); }

    DirectUiBridge bridge;
    test::RecordingRecentList recent;
    SolutionWorkspace workspace{bridge, recent};
};

TEST_F(NewProjectTest, RequestsThatCannotBeCarriedOutAreExplained) {
    test::WriteFileBytes(dir_.path() / "taken" / "taken.esl", "");
    test::WriteFileBytes(dir_.path() / "old.epj", "");
    struct Case {
        NewProjectRequest request;
        std::string problem;
    };
    const Case cases[] = {
        {{Dir(), "", true}, "Please enter a project name."},
        {{Dir(), "a/b", true}, "cannot hold"},
        {{Dir(), "..", true}, "cannot hold"},
        {{Dir(), "tab\there", false}, "cannot hold"},
        {{"", "demo", true}, "Please choose a directory."},
        {{Dir(), "taken", true}, Dir() + "/taken/taken.esl already exists."},
        {{Dir() + "/", "old", false}, Dir() + "/old.epj already exists."},
        {{Dir(), "old", true}, ""},
        {{Dir(), "my project", true}, ""},
    };
    for (const auto& c : cases) {
        std::string problem = CheckNewProjectRequest(c.request);
        if (c.problem.empty())
            EXPECT_EQ(problem, "") << c.request.name;
        else
            EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
}

TEST_F(NewProjectTest, TrailingSlashesAreDroppedFromTheTypedDirectory) {
    EXPECT_EQ(TrimmedDirectory("/work/demo//"), "/work/demo");
    EXPECT_EQ(TrimmedDirectory("/"), "/");
    EXPECT_EQ(NewProjectDirectory({"/work/", "demo", true}), "/work/demo");
    EXPECT_EQ(NewProjectDirectory({"/work/", "demo", false}), "/work");
}

TEST_F(NewProjectTest, ProjectDirectoryHoldsProjectMakefileAndSolutionThatOpen) {
    std::string writtenIn;
    const fs::path cwd = fs::current_path();
    SetMakefileGenerator([](Project& p, DependencyRescan) {
        test::WriteFileBytes(fs::path(p.directory) / "Makefile.e", p.target + "\n");
        return MakefileResult::Written;
    });
    auto path = Create({Dir() + "/new/", "demo", true}, [&](const std::string& dir) {
        writtenIn = dir;
        test::WriteFileBytes(fs::path(dir) / "main.c", "int main(void) { return 0; }\n");
        return true;
    });
    const std::string projectDir = Dir() + "/new/demo";
    ASSERT_EQ(path, projectDir + "/demo.esl");
    EXPECT_EQ(writtenIn, projectDir);
    EXPECT_EQ(fs::current_path(), cwd);  // the IDE's own folder stays
    EXPECT_EQ(test::ReadFileBytes(projectDir + "/Makefile.e"), "demo.elf\n");
    EXPECT_EQ(test::ReadFileBytes(*path),
              "//This is the Solution file for Corvane.\n"
              "//WARNING: DO NOT EDIT OR DELETE THIS SOLUTION FILE!\n"
              "//\t\tOrrinex. https://www.orrinex.com\n\n\n"
              "Version=1.0\nProject=demo\nAProject=demo\n");

    ASSERT_TRUE(workspace.IsOpen());
    Project* active = workspace.ActiveProject();
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->name, "demo");
    EXPECT_EQ(active->directory, projectDir + "/");
    EXPECT_FALSE(active->ProjectModified || active->ProjectListModified);
    EXPECT_FALSE(workspace.OpenSolution()->modified);

    Project reread;
    ASSERT_TRUE(reread.ProjectOpen(projectDir + "/demo.epj"));
    EXPECT_EQ(reread.core, "osprey");
    EXPECT_EQ(reread.sourceFiles, active->sourceFiles);
}

TEST_F(NewProjectTest, WithoutProjectDirectoryTheFilesGoIntoTheChosenOne) {
    auto path = Create({Dir() + "//", "demo", false});
    ASSERT_EQ(path, Dir() + "/demo.esl");
    EXPECT_TRUE(fs::exists(dir_.path() / "demo.epj"));
    EXPECT_FALSE(fs::exists(dir_.path() / "demo"));
    EXPECT_EQ(workspace.ActiveProject()->directory, Dir() + "/");
}

TEST_F(NewProjectTest, NothingOpensWhenADirectoryOrTheWizardsFilesFail) {
    test::WriteFileBytes(dir_.path() / "file", "");
    EXPECT_FALSE(Create({Dir() + "/file/sub", "demo", true}));
    EXPECT_EQ(messages_->Messages(), (std::vector<std::string>{"Cannot create the directory " +
                                                               Dir() + "/file/sub/demo"}));
    EXPECT_FALSE(workspace.IsOpen());

    EXPECT_FALSE(Create({Dir(), "demo", true}, [](const std::string&) { return false; }));
    EXPECT_FALSE(workspace.IsOpen());
    EXPECT_FALSE(fs::exists(dir_.path() / "demo" / "demo.epj"));
    EXPECT_FALSE(fs::exists(dir_.path() / "demo" / "demo.esl"));

    messages_->Clear();
    fs::create_directories(dir_.path() / "other/other.esl/in the way");
    EXPECT_FALSE(Create({Dir(), "other", true}));
    EXPECT_EQ(messages_->Messages(),
              (std::vector<std::string>{Dir() + "/other/other.esl" + "\nCannot Save File"}));
    EXPECT_FALSE(workspace.IsOpen());
}

TEST(SuggestedProjectFolder, IsTheLastFolderUnlessItIsInTheInstallFolder) {
    const struct {
        const char *last, *offered;
    } cases[] = {
        {"/home/u/work/", "/home/u/work/"},    {"", "/home/u"},
        {"/opt/corvane/bin/", "/home/u"},      {"/opt/corvane/bin", "/home/u"},
        {"/opt/corvane/bin/AppWz", "/home/u"}, {"/opt/corvane/binaries", "/opt/corvane/binaries"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SuggestedProjectFolder(c.last, "/opt/corvane/bin/", "/home/u"), c.offered)
            << c.last;
}

}  // namespace
}  // namespace corvane
