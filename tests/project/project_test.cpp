// Opening, saving and editing a project on disk.
#include "project/project.h"

#include <gtest/gtest.h>

#include "project/processor_core.h"
#include "project/project_file_format.h"
#include "project_test_support.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using test::Golden;
using test::ReadFileBytes;
using test::WriteFileBytes;

class ProjectFileOnDisk : public test::ProjectFixture {
  protected:
    // Counts Makefile runs and remembers the directory they ran in.
    void CountMakefileRuns() {
        // The lambda holds this, so it must not outlive the fixture; the base TearDown resets the
        // generator. It leaves both flags alone, so the flag values seen after a save come from
        // ProjectSave itself.
        SetMakefileGenerator([this](Project& p, DependencyRescan) {
            ++makefileRuns_;
            makefileDir_ = p.directory;
            cwdAtMakefile_ = fs::current_path();
            return MakefileResult::Written;
        });
    }
    int makefileRuns_ = 0;
    std::string makefileDir_;
    fs::path cwdAtMakefile_;
};

TEST_F(ProjectFileOnDisk, OpenReadsTheFileAndLeavesTheCurrentFolder) {
    const fs::path cwd = fs::current_path();
    std::string path = dir_ / "work/demo.epj";
    WriteFileBytes(path, Golden("demo.epj"));
    Project p;
    ASSERT_TRUE(p.ProjectOpen(path));
    EXPECT_EQ(p.filePath, path);
    // The directory keeps a trailing slash, because file names are appended to it directly; the
    // name is the file name without its extension.
    EXPECT_EQ(p.directory, (dir_ / "work") + "/");
    EXPECT_EQ(p.name, "demo");
    EXPECT_EQ(p.core, "osprey");
    EXPECT_FALSE(p.ProjectModified);
    EXPECT_FALSE(p.ProjectListModified);
    EXPECT_EQ(fs::current_path(), cwd);
}

TEST_F(ProjectFileOnDisk, OpenFailsForAMissingFileOrAFolder) {
    Project missing;
    EXPECT_FALSE(missing.ProjectOpen(dir_ / "none.epj"));
    // A folder with a project extension passes any test of the name, so the open has to fail on
    // what the path is.
    fs::create_directory(dir_ / "folder.epj");
    Project folder;
    EXPECT_FALSE(folder.ProjectOpen(dir_ / "folder.epj"));
    // Both failures stay silent, unlike a file with foreign content, which is reported in the next
    // test.
    EXPECT_TRUE(messages_->Messages().empty());
}

// A file that is no project of either format is neither read as an empty
// project nor replaced by a save; other line ends read as the file itself.
TEST_F(ProjectFileOnDisk, OnlyAProjectFileOpensAndNothingElseIsReplaced) {
    const std::string demo = Golden("demo.epj");
    struct Case {
        const char* what;
        std::string bytes;
        bool opens;
    };
    const Case cases[] = {
        {"CR line ends", test::WithLineEnds(demo, "\r"), true},
        {"CR LF line ends", test::WithLineEnds(demo, "\r\n"), true},
        {"UTF-16", test::Utf16Le(demo), false},
        {"no header", demo.substr(demo.find("[Project]")), false},
        {"garbage",
         "\x7f"
         "ELF\x02\x01\x01\0\0\0[Project]\nCore=x\n",
         false},
        {"an old-format start that is not one", "#\n#\n#\n#\n#\nCore=x\n", false},
    };
    CountMakefileRuns();
    const std::string path = dir_ / "demo.epj";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages_->Clear();
        WriteFileBytes(path, c.bytes);
        Project p;
        EXPECT_EQ(p.ProjectOpen(path), c.opens);
        if (c.opens) {
            // Writing the opened project back gives the golden text with its own line ends, so no
            // stray CR ended up in a field.
            EXPECT_EQ(WriteProjectText(p), demo);
            continue;
        }
        const std::string refused =
            path + "\nThis is not a project file that Corvane can read: it is left as it is.";
        EXPECT_EQ(messages_->Messages(), std::vector<std::string>{refused});
        // Without the flag the save would return true early as unmodified, and the refusal would
        // not be reached.
        p.ProjectModified = true;
        EXPECT_FALSE(p.ProjectSave());
        // One message came from the open and an identical one from the save.
        EXPECT_EQ(messages_->Messages(), std::vector<std::string>(2, refused));
        EXPECT_TRUE(p.ProjectModified);
        EXPECT_EQ(ReadFileBytes(path), c.bytes);
    }
    // The refused saves stopped before the Makefile step, and opening does not run it either.
    EXPECT_EQ(makefileRuns_, 0);
}

TEST_F(ProjectFileOnDisk, SaveWritesTheFormatUnderTheProjectNameAndRunsTheMakefile) {
    CountMakefileRuns();
    // No flag is set here, yet the save must write: a newly built Project counts as modified.
    Project p;
    p.directory = dir_.path().string() + "/";
    p.name = "demo";
    p.core = "osprey";
    p.target = "demo.elf";
    p.sourceFiles.push_back({"main.c", true, ""});
    ASSERT_TRUE(p.ProjectSave());
    // filePath was never set, so the file name comes from directory plus name plus the .epj
    // extension.
    EXPECT_EQ(ReadFileBytes(dir_ / "demo.epj"), Golden("demo.epj"));
    EXPECT_FALSE(p.ProjectModified);
    EXPECT_FALSE(p.ProjectListModified);
    EXPECT_EQ(makefileRuns_, 1);
    EXPECT_EQ(makefileDir_, dir_.path().string() + "/");
    // The generator gets the folder through p.directory; the save does not change the current
    // folder for it.
    EXPECT_NE(cwdAtMakefile_, dir_.path());
}

TEST_F(ProjectFileOnDisk, SaveWritesNothingWhenUnmodified) {
    CountMakefileRuns();
    std::string path = dir_ / "demo.epj";
    const std::string text = std::string(kProjectFileFirstLine) + "\n[Project]\nCore=kestrel\n";
    WriteFileBytes(path, text);
    Project p;
    ASSERT_TRUE(p.ProjectOpen(path));
    // The save goes by the flags and does not compare contents, so this change alone must not
    // reach the disk.
    p.core = "changed without a flag";
    EXPECT_TRUE(p.ProjectSave());
    EXPECT_EQ(ReadFileBytes(path), text);
    EXPECT_EQ(makefileRuns_, 0);

    p.ProjectListModified = true;  // either flag makes a save write
    EXPECT_TRUE(p.ProjectSave());
    EXPECT_EQ(ReadFileBytes(path), WriteProjectText(p));
    EXPECT_EQ(makefileRuns_, 1);
}

TEST_F(ProjectFileOnDisk, SaveThatCannotWriteKeepsTheFlagsAndMakesNoMakefile) {
    CountMakefileRuns();
    Project p;
    // The save does not create a missing project folder; it fails and keeps both flags, so a later
    // save tries again.
    p.directory = (dir_ / "missing") + "/";
    p.name = "demo";
    EXPECT_FALSE(p.ProjectSave());
    EXPECT_TRUE(p.ProjectModified);
    EXPECT_TRUE(p.ProjectListModified);
    EXPECT_EQ(makefileRuns_, 0);
}

TEST_F(ProjectFileOnDisk, AFailedMakefileLeavesTheProjectModifiedForTheNextSave) {
    SetMakefileGenerator([](Project& p, DependencyRescan) {
        // The generator raises the flag during the save, so ProjectSave must not clear it after
        // the generator has run.
        p.ProjectModified = true;
        return MakefileResult::NotMade;
    });
    Project p;
    p.directory = dir_.path().string() + "/";
    p.name = "demo";
    // The result is still true, because the project file itself was written.
    ASSERT_TRUE(p.ProjectSave());
    EXPECT_TRUE(p.ProjectModified);
    EXPECT_FALSE(p.ProjectListModified);
}

TEST_F(ProjectFileOnDisk, LongLinesSurviveSaveOpenSaveByteForByte) {
    CountMakefileRuns();
    Project p;
    p.directory = dir_.path().string() + "/";
    p.name = "demo";
    // Five characters of "echo " plus 4995 make the 5000 checked below, long enough to expose a
    // fixed line buffer.
    p.userCommand = "echo " + std::string(4995, 'u');
    for (int i = 0; i < 300; ++i) p.includeDirs.push_back("inc/dir" + std::to_string(i));
    // The value contains a CR LF of its own, which must come back as part of the value and not end
    // the line in the file.
    p.debuggerScript = "target remote | " + std::string(2000, 'q') + "\r\ncontinue";
    ASSERT_EQ(p.userCommand.size(), 5000u);
    ASSERT_TRUE(p.ProjectSave());
    const std::string saved = ReadFileBytes(dir_ / "demo.epj");

    Project reopened;
    ASSERT_TRUE(reopened.ProjectOpen(dir_ / "demo.epj"));
    EXPECT_EQ(reopened.userCommand, p.userCommand);
    EXPECT_EQ(reopened.includeDirs, p.includeDirs);
    EXPECT_EQ(reopened.debuggerScript, p.debuggerScript);
    // Needed to make the second save write; otherwise the byte comparison would just reread the
    // first file.
    reopened.ProjectModified = true;
    ASSERT_TRUE(reopened.ProjectSave());
    EXPECT_EQ(ReadFileBytes(dir_ / "demo.epj"), saved);
}

TEST(Project, RemoveFileSearchesTheListsInOrderAndSetsTheRightFlag) {
    struct Case {
        const char* name;
        bool removed;
        bool projectModified;
        bool listModified;
    };
    const Case cases[] = {
        {"a.c", true, true, false},        // source file
        {"a.h", true, false, true},        // header file
        {"notes.txt", true, false, true},  // other file
        {"link.ld", true, true, false},    // link script
        {"libm.a", false, false, false},   // library files stay
        {"A.c", false, false, false},      // exact names only
        {"", false, false, false},
    };
    for (const auto& c : cases) {
        Project p;
        p.sourceFiles = {{"a.c", true, ""}};
        p.headerFiles = {"a.h"};
        p.otherFiles = {"notes.txt"};
        p.libraryFiles = {"libm.a"};
        p.linkScript = "link.ld";
        // A new Project starts with both flags set, so they are cleared to show what RemoveFile
        // alone changes.
        p.ProjectModified = p.ProjectListModified = false;
        EXPECT_EQ(p.RemoveFile(c.name), c.removed) << c.name;
        EXPECT_EQ(p.ProjectModified, c.projectModified) << c.name;
        EXPECT_EQ(p.ProjectListModified, c.listModified) << c.name;
    }
}

TEST(Project, RemoveFilePrefersTheSourceListForANameInSeveralLists) {
    Project p;
    p.sourceFiles = {{"x.c", true, ""}};
    p.otherFiles = {"x.c"};
    // One call removes one entry: the source list is searched first and the copy among the other
    // files stays.
    ASSERT_TRUE(p.RemoveFile("x.c"));
    EXPECT_TRUE(p.sourceFiles.empty());
    EXPECT_EQ(p.otherFiles.size(), 1u);
}

TEST(ProcessorCore, TableOrderPrefixesAndNameComparison) {
    auto cores = ProcessorCores();
    // The order is part of the contract, as the checks below address cores by index.
    ASSERT_EQ(cores.size(), 4u);
    EXPECT_EQ(cores[0].name, "kestrel");
    EXPECT_EQ(cores[1].name, "merlin");
    EXPECT_EQ(cores[2].name, "osprey");
    EXPECT_EQ(cores[3].name, "condor");
    EXPECT_EQ(cores[0].objectFormat, "elf32-kestrel");
    EXPECT_EQ(cores[2].objectFormat, "");
    EXPECT_EQ(cores[3].objectFormat, "elf64-condor");
    EXPECT_EQ(cores[1].debuggerPrompt, "(merlin-gdb)");
    EXPECT_EQ(ToolchainPrefix("osprey"), "osprey-elf-");

    EXPECT_EQ(FindCoreExact("Osprey"), nullptr);
    // Comparing addresses shows that the lookups return pointers into the same table that
    // ProcessorCores exposes, not copies.
    EXPECT_EQ(FindCoreNoCase("Osprey"), &cores[2]);
    EXPECT_EQ(FindCoreExact("condor"), &cores[3]);
    EXPECT_EQ(FindCoreNoCase("arm"), nullptr);
}

}  // namespace
}  // namespace corvane
