// Opening, creating, saving and closing solutions, and their project lists.
#include "project/solution_workspace.h"

#include <gtest/gtest.h>

#include <thread>

#include "project/solution_file_format.h"
#include "project_test_support.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using test::Golden;
using test::kSolutionHeader;
using test::ReadFileBytes;
using test::RecordingRecentList;
using test::WriteFileBytes;
using Strings = std::vector<std::string>;

constexpr char kNotASolution[] =
    "\nThis is not a solution file that Corvane can read: it is left as it is.";
constexpr char kNotAProject[] =
    "\nThis is not a project file that Corvane can read: it is left as it is.";

class SolutionWorkspaceTest : public test::ProjectFixture {
  protected:
    void SetUp() override {
        ProjectFixture::SetUp();
        bridge_.Register(kMsgSolutionOpen, [this](intptr_t loaded, intptr_t) -> intptr_t {
            handlerThread_ = std::this_thread::get_id();
            opened_ = workspace_.FinishOpen(loaded != 0);
            return 1;
        });
    }
    void TearDown() override {
        workspace_.WaitForLoader();
        ProjectFixture::TearDown();
    }

    bool Open(const std::string& path) {
        if (!workspace_.BeginOpen(path)) return false;
        workspace_.WaitForLoader();
        return workspace_.IsOpen();
    }

    // The two-project example: sol/two.esl with sol/demo.epj and sol/lib/util.epj.
    std::string WriteExample() {
        WriteFileBytes(dir_ / "sol/demo.epj", Golden("demo.epj"));
        WriteFileBytes(dir_ / "sol/lib/util.epj", Golden("demo.epj"));
        WriteFileBytes(dir_ / "sol/two.esl", Golden("two_projects.esl"));
        return dir_ / "sol/two.esl";
    }

    std::string Canonical(const std::string& path) { return fs::canonical(path).string(); }

    DirectUiBridge bridge_;
    RecordingRecentList recent_;
    SolutionWorkspace workspace_{bridge_, recent_};
    std::optional<OpenedSolution> opened_;
    std::thread::id handlerThread_;
};

TEST_F(SolutionWorkspaceTest, OpensTheExampleOnAWorkerThread) {
    std::string path = WriteExample();
    const fs::path cwd = fs::current_path();
    ASSERT_TRUE(Open(path));
    EXPECT_NE(handlerThread_, std::this_thread::get_id());
    ASSERT_TRUE(opened_);
    EXPECT_EQ(opened_->lastOpenedFile, "main.c");
    EXPECT_EQ(opened_->lastOpenedLine, 42);
    EXPECT_EQ(recent_.added, Strings{path});
    EXPECT_TRUE(messages_->Messages().empty());
    // Still known once the load is over (the worker may end before the
    // caller asks).
    EXPECT_EQ(workspace_.OpeningDirectory(), (dir_ / "sol") + "/");

    Solution& s = *workspace_.OpenSolution();
    EXPECT_FALSE(s.modified);
    ASSERT_EQ(s.projects.size(), 2u);
    EXPECT_EQ(s.projects[0]->project->filePath, Canonical(dir_ / "sol") + "/demo.epj");
    EXPECT_EQ(s.projects[1]->project->filePath, Canonical(dir_ / "sol/lib") + "/util.epj");
    for (const auto& entry : s.projects) {
        EXPECT_FALSE(entry->project->ProjectModified);
        EXPECT_FALSE(entry->project->ProjectListModified);
    }
    EXPECT_EQ(workspace_.ActiveProject(), s.projects[1]->project.get());
    // Opening changes no process-wide folder: other threads resolve paths.
    EXPECT_EQ(fs::current_path(), cwd);
}

TEST_F(SolutionWorkspaceTest, SavingWritesTheExampleBackUnchanged) {
    int makefileRuns = 0;
    SetMakefileGenerator([&](Project&, DependencyRescan) {
        ++makefileRuns;
        return MakefileResult::Written;
    });
    std::string path = WriteExample();
    ASSERT_TRUE(Open(path));
    WriteFileBytes(path, "overwritten");
    workspace_.Save(ActiveSourceView{"main.c", 42});
    EXPECT_EQ(ReadFileBytes(path), Golden("two_projects.esl"));
    EXPECT_EQ(makefileRuns, 0);  // unchanged projects are not rewritten

    workspace_.Save(std::nullopt);  // no source view: no LastOpenedFile lines
    EXPECT_EQ(ReadFileBytes(path).find("LastOpenedFile"), std::string::npos);
}

TEST_F(SolutionWorkspaceTest, FailedOpensReportLeaveTheRecentListAndOpenNothing) {
    std::string sol = dir_ / "bad.esl";
    WriteFileBytes(dir_ / "bad.epj", test::Utf16Le(Golden("demo.epj")));
    struct Case {
        const char* what;
        std::string content;  // empty: no file at all
        Strings messages;
    };
    const Case cases[] = {
        {"missing file", "", {sol + "\nCannot Open File", "Failed to open \"" + sol + " \""}},
        {"projects without an active one",
         kSolutionHeader + "\n\nVersion=1.0\nProject=demo\n",
         {"Failed to open \"" + sol + " \""}},
        {"AProject before Project",
         kSolutionHeader + "AProject=demo\nProject=demo\n",
         {"Failed to open \"" + sol + " \""}},
        {"no header",
         "Project=demo\nAProject=demo\n",
         {sol + kNotASolution, "Failed to open \"" + sol + " \""}},
        {"UTF-16",
         test::Utf16Le(Golden("two_projects.esl")),
         {sol + kNotASolution, "Failed to open \"" + sol + " \""}},
        {"a project that is no project file",
         kSolutionHeader + "Project=bad\nAProject=bad\n",
         {Canonical(dir_.path().string()) + "/bad.epj" + kNotAProject,
          "Failed to open project : " + Canonical(dir_.path().string()) +
              "/bad.epj \nPlease Restart Corvane",
          "Failed to open \"" + sol + " \""}},
        {"missing project",
         kSolutionHeader + "Project=gone\nAProject=gone\n",
         {"Failed to open project : " + Canonical(dir_.path().string()) +
              "/gone.epj \nPlease Restart Corvane",
          "Failed to open \"" + sol + " \""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(sol);
        if (!c.content.empty()) WriteFileBytes(sol, c.content);
        messages_->Clear();
        recent_.removed.clear();
        EXPECT_FALSE(Open(sol));
        EXPECT_EQ(messages_->Messages(), c.messages);
        EXPECT_EQ(recent_.removed, Strings{sol});
        EXPECT_FALSE(workspace_.IsLoading());
        EXPECT_EQ(workspace_.OpenSolution(), nullptr);
        if (!c.content.empty()) {
            EXPECT_EQ(ReadFileBytes(sol), c.content);
        }
    }
    EXPECT_EQ(ReadFileBytes(dir_ / "bad.epj"), test::Utf16Le(Golden("demo.epj")));
}

TEST_F(SolutionWorkspaceTest, ASolutionWithCrLineEndsOpensLikeTheExample) {
    std::string path = WriteExample();
    WriteFileBytes(path, test::WithLineEnds(Golden("two_projects.esl"), "\r"));
    WriteFileBytes(dir_ / "sol/demo.epj", test::WithLineEnds(Golden("demo.epj"), "\r"));
    ASSERT_TRUE(Open(path));
    ASSERT_EQ(workspace_.OpenSolution()->projects.size(), 2u);
    EXPECT_EQ(workspace_.ActiveProject()->core, "osprey");
    EXPECT_EQ(workspace_.OpenSolution()->projects[0]->project->core, "osprey");
    EXPECT_TRUE(messages_->Messages().empty());
}

TEST_F(SolutionWorkspaceTest, ASecondOpenIsRefusedWhileOneIsOpen) {
    std::string path = WriteExample();
    ASSERT_TRUE(Open(path));
    EXPECT_FALSE(workspace_.BeginOpen(path));
}

TEST_F(SolutionWorkspaceTest, ABlankSolutionIsSavedOpenAndReopensEmpty) {
    ASSERT_TRUE(workspace_.CreateBlankSolution(dir_.path().string() + "//", "blank", true));
    std::string path = dir_ / "blank/blank.esl";
    EXPECT_EQ(ReadFileBytes(path), kSolutionHeader + "\n\nVersion=1.0\n");
    EXPECT_TRUE(workspace_.IsOpen());
    EXPECT_EQ(workspace_.ActiveProject(), nullptr);
    EXPECT_EQ(recent_.added, Strings{path});
    EXPECT_NE(fs::current_path(), fs::path(dir_ / "blank"));

    workspace_.Close(std::nullopt);
    EXPECT_FALSE(workspace_.IsOpen());
    fs::current_path(dir_.path());
    ASSERT_TRUE(Open(path));
    EXPECT_TRUE(workspace_.OpenSolution()->projects.empty());
    EXPECT_EQ(workspace_.ActiveProject(), nullptr);
    EXPECT_EQ(fs::current_path(), dir_.path());
    EXPECT_EQ(recent_.added, Strings(2, path));
    EXPECT_TRUE(recent_.removed.empty());
    EXPECT_TRUE(messages_->Messages().empty());
}

TEST_F(SolutionWorkspaceTest, ASolutionWhoseLastProjectWasRemovedReopensEmpty) {
    ASSERT_TRUE(Open(WriteExample()));
    EXPECT_EQ(workspace_.RemoveProject(1), 0);
    EXPECT_EQ(workspace_.RemoveProject(0), -1);
    workspace_.Close(std::nullopt);
    ASSERT_TRUE(Open(dir_ / "sol/two.esl"));
    EXPECT_TRUE(workspace_.OpenSolution()->projects.empty());
    EXPECT_TRUE(recent_.removed.empty());
}

// A solution whose file cannot be written (a folder stands in its place,
// which stops root too) is closed only when the user agrees to lose it.
TEST_F(SolutionWorkspaceTest, ClosingAfterAFailedSaveAsksFirst) {
    for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        messages_->Clear();
        messages_->SetYesNoAnswer(answer);
        ASSERT_TRUE(Open(WriteExample()));
        fs::remove(dir_ / "sol/two.esl");
        fs::create_directory(dir_ / "sol/two.esl");
        const bool closed = workspace_.Close(std::nullopt);
        EXPECT_EQ(closed, answer == MessageAnswer::Yes);
        EXPECT_EQ(workspace_.IsOpen(), !closed);
        EXPECT_EQ(messages_->Messages(),
                  (Strings{std::string(dir_ / "sol/two.esl") + "\nCannot Save File",
                           kDiscardUnsavedQuestion}));
        if (workspace_.IsOpen()) {
            fs::remove(dir_ / "sol/two.esl");
            EXPECT_TRUE(workspace_.Close(std::nullopt));
        }
        fs::remove_all(dir_ / "sol/two.esl");
    }
}

TEST_F(SolutionWorkspaceTest, ABlankSolutionInTheChosenFolderOrNone) {
    ASSERT_TRUE(workspace_.CreateBlankSolution(dir_.path().string(), "here", false));
    EXPECT_TRUE(fs::exists(dir_ / "here.esl"));
    workspace_.Close(std::nullopt);

    EXPECT_FALSE(workspace_.CreateBlankSolution(dir_ / "missing", "x", false));
    EXPECT_EQ(messages_->Messages(), Strings{"Invalid Directory : " + (dir_ / "missing")});
    EXPECT_FALSE(workspace_.IsOpen());
}

TEST_F(SolutionWorkspaceTest, OpenProjectWritesItsSolutionFileOrAsksAboutTheExistingOne) {
    std::string project = dir_ / "p/demo.epj";
    WriteFileBytes(project, Golden("demo.epj"));
    auto solution = workspace_.SolutionFileForProject(project);
    ASSERT_TRUE(solution);
    EXPECT_EQ(*solution, dir_ / "p/demo.esl");
    EXPECT_EQ(ReadFileBytes(*solution),
              kSolutionHeader + "Version=1.0\nProject=demo\nAProject=demo\n");
    EXPECT_TRUE(messages_->Messages().empty());

    messages_->SetOkCancelAnswer(MessageAnswer::Cancel);
    EXPECT_FALSE(workspace_.SolutionFileForProject(project));
    messages_->SetOkCancelAnswer(MessageAnswer::Ok);
    EXPECT_EQ(workspace_.SolutionFileForProject(project), solution);
    EXPECT_EQ(messages_->Messages(),
              Strings(2, "Solution file is exist.\nWould you like to open it?"));

    ASSERT_TRUE(Open(*solution));
    EXPECT_EQ(workspace_.ActiveProject()->core, "osprey");
}

TEST_F(SolutionWorkspaceTest, OpenProjectOfAFileThatIsNoProjectWritesNoSolutionFile) {
    const std::string project = dir_ / "p/demo.epj";
    WriteFileBytes(project, "Core=x\n");
    EXPECT_FALSE(workspace_.SolutionFileForProject(project));
    EXPECT_EQ(messages_->Messages(), Strings{project + kNotAProject});
    EXPECT_FALSE(fs::exists(dir_ / "p/demo.esl"));
    EXPECT_EQ(ReadFileBytes(project), "Core=x\n");
}

TEST_F(SolutionWorkspaceTest, OpenProjectReportsASolutionFileThatCannotBeWritten) {
    EXPECT_FALSE(workspace_.SolutionFileForProject(dir_ / "missing/demo.epj"));
    EXPECT_EQ(messages_->Messages(), Strings{"Error #0007: Please Contact support@orrinex.com"});
}

TEST_F(SolutionWorkspaceTest, InsertProjectNamesEntriesRelativeToTheSolution) {
    WriteFileBytes(dir_ / "sol/sub/demo.epj", Golden("demo.epj"));
    WriteFileBytes(dir_ / "other/x.epj", Golden("demo.epj"));
    ASSERT_TRUE(workspace_.CreateBlankSolution(dir_ / "sol", "s", false));
    Solution& s = *workspace_.OpenSolution();
    s.modified = false;

    ProjectEntry* first = workspace_.InsertProject(dir_ / "sol/sub/demo.epj");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "sub/demo");
    EXPECT_EQ(workspace_.ActiveProject(), first->project.get());
    EXPECT_TRUE(s.modified);

    ProjectEntry* second = workspace_.InsertProject(dir_ / "other/x.epj");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->name, "../other/x");
    EXPECT_EQ(workspace_.ActiveProject(), first->project.get());

    EXPECT_EQ(workspace_.InsertProject(dir_ / "sol/sub/demo.epj"), nullptr);
    EXPECT_EQ(workspace_.InsertProject(dir_ / "nothing.epj"), nullptr);
    EXPECT_EQ(messages_->Messages(),
              (Strings{" " + (dir_ / "sol/sub/demo.epj") + " is already in Currunt Solution",
                       (dir_ / "nothing.epj") + " is a invaild Project file"}));
    EXPECT_EQ(s.projects.size(), 2u);

    workspace_.Close(std::nullopt);
    std::string text = ReadFileBytes(dir_ / "sol/s.esl");
    EXPECT_NE(text.find("\nProject=sub/demo\nProject=../other/x\nAProject=sub/demo\n"),
              std::string::npos);

    ASSERT_TRUE(Open(dir_ / "sol/s.esl"));
    const Solution& reopened = *workspace_.OpenSolution();
    EXPECT_EQ(reopened.projects[0]->name, "sub/demo");
    EXPECT_EQ(reopened.projects[0]->project->filePath, Canonical(dir_ / "sol/sub") + "/demo.epj");
    EXPECT_EQ(reopened.projects[1]->project->filePath, Canonical(dir_ / "other") + "/x.epj");
}

TEST_F(SolutionWorkspaceTest, SelectAndRemoveProjects) {
    for (const char* name : {"a", "b", "c"})
        WriteFileBytes(dir_ / (std::string(name) + "/" + name + ".epj"), Golden("demo.epj"));
    ASSERT_TRUE(workspace_.CreateBlankSolution(dir_.path().string(), "s", false));
    for (const char* name : {"a", "b", "c"})
        ASSERT_TRUE(workspace_.InsertProject(dir_ / (std::string(name) + "/" + name + ".epj")));
    Solution& s = *workspace_.OpenSolution();

    EXPECT_FALSE(workspace_.SelectActive(0));  // already active
    EXPECT_TRUE(workspace_.SelectActive(2));
    EXPECT_EQ(s.ActiveEntry()->name, "c/c");
    EXPECT_NE(fs::current_path(), fs::path(dir_ / "c"));

    s.modified = false;
    EXPECT_EQ(workspace_.RemoveProject(0), 0);  // the new first entry
    EXPECT_TRUE(s.modified);
    EXPECT_EQ(s.ActiveIndex(), 1);
    EXPECT_EQ(workspace_.RemoveProject(1), 0);  // the one before
    EXPECT_EQ(workspace_.ActiveProject(), nullptr);
    EXPECT_TRUE(workspace_.SelectActive(0));
    EXPECT_EQ(s.ActiveEntry()->name, "b/b");
    EXPECT_EQ(workspace_.RemoveProject(0), -1);
    EXPECT_TRUE(fs::exists(dir_ / "b/b.epj"));  // the project file stays
}

TEST_F(SolutionWorkspaceTest, CloseSavesChangedProjects) {
    std::string path = WriteExample();
    ASSERT_TRUE(Open(path));
    Project& demo = *workspace_.OpenSolution()->projects[0]->project;
    demo.core = "kestrel";
    demo.ProjectModified = true;
    workspace_.Close(ActiveSourceView{"util.c *", 3});
    EXPECT_FALSE(workspace_.IsOpen());
    EXPECT_NE(ReadFileBytes(dir_ / "sol/demo.epj").find("\nCore=kestrel\n"), std::string::npos);
    EXPECT_EQ(ReadFileBytes(dir_ / "sol/lib/util.epj"), Golden("demo.epj"));
    std::string text = ReadFileBytes(path);
    EXPECT_NE(text.find("\nLastOpenedFile=util.c\nLastOpenedFileLine=3\n"), std::string::npos);
}

TEST_F(SolutionWorkspaceTest, SaveTellsAboutAProjectThatCannotBeWritten) {
    std::string path = WriteExample();
    ASSERT_TRUE(Open(path));
    Project& demo = *workspace_.OpenSolution()->projects[0]->project;
    demo.directory = (dir_ / "gone") + "/";
    demo.ProjectModified = true;
    fs::remove(path);
    workspace_.Save(std::nullopt);
    EXPECT_EQ(messages_->Messages(), Strings{(dir_ / "gone/demo.epj") + "\nCannot Save File"});
    EXPECT_TRUE(fs::exists(path));
    EXPECT_TRUE(demo.ProjectModified);
}

TEST_F(SolutionWorkspaceTest, SolutionFileThatCannotBeWrittenIsReportedAndStaysModified) {
    std::string path = WriteExample();
    ASSERT_TRUE(Open(path));
    Solution& s = *workspace_.OpenSolution();
    workspace_.RemoveProject(0);
    ASSERT_TRUE(s.modified);
    Project& util = *s.projects[0]->project;
    util.ProjectModified = true;
    fs::remove(path);
    fs::create_directories(fs::path(path) / "in the way");
    const Strings cannotSave{path + "\nCannot Save File"};

    workspace_.Save(std::nullopt);
    EXPECT_EQ(messages_->Messages(), cannotSave);
    EXPECT_TRUE(s.modified);
    EXPECT_FALSE(util.ProjectModified) << "the projects are saved regardless";

    messages_->Clear();
    messages_->SetYesNoAnswer(MessageAnswer::Yes);
    EXPECT_TRUE(workspace_.Close(std::nullopt));
    EXPECT_EQ(messages_->Messages(), (Strings{cannotSave[0], kDiscardUnsavedQuestion}));
    EXPECT_FALSE(workspace_.IsOpen()) << "closing goes on once the user agrees";
}

TEST_F(SolutionWorkspaceTest, BlankSolutionThatCannotBeWrittenIsNotCreated) {
    fs::create_directories(dir_.path() / "blank.esl/in the way");
    EXPECT_FALSE(workspace_.CreateBlankSolution(dir_.path().string(), "blank", false));
    EXPECT_EQ(messages_->Messages(), Strings{(dir_ / "blank.esl") + "\nCannot Save File"});
    EXPECT_FALSE(workspace_.IsOpen());
    EXPECT_TRUE(recent_.added.empty());
}

}  // namespace
}  // namespace corvane
