// The wizard plug-in interface seen from both sides: what a plug-in can do
// to a project through the C interface (every field, checked so the project
// file reads back the same), and the host's loading of real plug-in
// libraries built from tests/wizard_fixtures.
#include <gtest/gtest.h>

#include <filesystem>

#include "project/project_file_format.h"
#include "project/project_keys.h"
#include "project/wizard_library.h"
#include "project_test_support.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

// The trailing slash is part of the value because the tests append a bare file name, such as
// "alpha.so", to get a path.
const std::string kFixtures = std::string(CORVANE_BUILD_DIR) + "/tests/wizard_fixtures/";

// Stands in for the user: Choose records what it was asked and returns a preset number. It does
// not check that number against the choices, so a test can hand the interface an answer that is
// out of range.
class ScriptedPages : public WizardPages {
  public:
    int Choose(const std::string& title, const std::string&, const std::vector<std::string>& c,
               int initial) override {
        titles.push_back(title);
        choices = c;
        offered = initial;
        return answer;
    }
    void Message(const std::string& text) override { messages.push_back(text); }

    int answer = 0;
    // Starts at -1, which no valid choice index equals, so a check for 1 or 2 fails if Choose was
    // never called.
    int offered = -1;
    // Titles and messages grow with each call, while choices holds only the list of the last
    // question.
    std::vector<std::string> titles, choices, messages;
};

// The project after a save and a reload of its file.
Project Reloaded(const Project& project) {
    // The text is read into a fresh Project, so a field the writer leaves out shows up as a
    // difference. The name is carried over by hand and does not come from the text.
    Project read;
    ReadProjectText(WriteProjectText(project), read);
    read.name = project.name;
    return read;
}

// Drives one project through the C function table, the way a plug-in does. The table pointer is
// also the first argument of each call, since C functions have no object of their own.
class WizardProjectTest : public testing::Test {
  protected:
    int Set(const char* section, const char* key, const char* value) {
        return api->set_value(api, section, key, value);
    }
    std::string Get(const char* section, const char* key) {
        const char* value = api->get_value(api, section, key);
        // A std::string cannot be built from a null pointer. The substitute text also keeps a
        // refused key apart from a key whose value is empty.
        return value ? value : "(null)";
    }

    // The order of these members matters: they are initialised from top to bottom, the wizard is
    // built from the project and the pages, and the table pointer is asked of the finished wizard.
    Project project;
    ScriptedPages pages;
    WizardProject wizard{project, pages, "demo"};
    corvane_project* api = wizard.Interface();
};

TEST_F(WizardProjectTest, EveryProjectKeyIsSetAndSurvivesTheProjectFile) {
    using K = ProjectKey::Kind;
    EXPECT_EQ(api->struct_size, sizeof(corvane_project));
    EXPECT_EQ(api->api_version, CORVANE_WIZARD_API_VERSION);
    // Runs over the key table itself, so a key added there is covered without a change here. A
    // value is picked by kind, and kinds without a case of their own get the long text.
    for (const auto& key : ProjectSectionKeys()) {
        std::string value;
        switch (key.kind) {
            case K::Type:
                value = "LIB";
                break;
            case K::Bool:
                // Picks the opposite of the current flag, so a call that stores nothing is
                // noticed. The member pointer may be null, and then "true" is used without reading
                // the project.
                value = key.flag && project.*key.flag ? "false" : "true";
                break;
            case K::Level:
                value = "2";
                break;
            case K::Version:
                value = "1.00";  // the only version the writer writes
                break;
            case K::List:
                // For IncDir this gives "IncDir1;;IncDir2;". The empty item in the middle must be
                // kept, while the last semicolon only ends an item, so three entries result and
                // not four.
                value = std::string(key.key) + "1;;" + key.key + "2;";
                break;
            default:  // longer than a kilobyte: values of any length are kept
                value = std::string(key.key) == "Core"
                            ? "condor"
                            : std::string(key.key) + " x=1 " + std::string(1100, 'v');
        }
        ASSERT_EQ(Set("Project", key.key, value.c_str()), 1) << key.key;
        EXPECT_EQ(Get("Project", key.key), value) << key.key;
    }
    // These keys lie outside the Project section, so they are named one by one. Each value joins
    // section and key, such as "AuthorName", so that two Name keys stored in the same field would
    // be noticed.
    for (auto [section, key] : {std::pair{"Makefile", "Name"},
                                {"Makefile", "Options"},
                                {"Author", "Version"},
                                {"Author", "Name"},
                                {"Author", "Description"}}) {
        std::string value = std::string(section) + key;
        ASSERT_EQ(Set(section, key, value.c_str()), 1) << section << key;
        EXPECT_EQ(Get(section, key), value);
    }
    // The 0 comes back as false in the stored entry, and the leading space of the options is kept.
    // The next call passes null for the options, which is accepted too.
    ASSERT_EQ(api->add_source_file(api, "src/a.c", 0, " -O3"), 1);
    ASSERT_EQ(api->add_source_file(api, "start.S", 1, nullptr), 1);
    // Appending comes after the lists were set, so the added entry is expected last: the three
    // IncDir items are followed by "IncDir/added".
    for (const char* list : {"HeaderFile", "LibraryFile", "EtcFile", "IncDir", "LibDir"})
        ASSERT_EQ(api->append(api, list, (std::string(list) + "/added").c_str()), 1) << list;
    ASSERT_EQ(api->add_breakpoint(api, "src/a.c", 12, 0), 1);
    ASSERT_EQ(api->add_breakpoint(api, "src/a.c", 40, 1), 1);
    // The script goes in with plain line feeds and one at the end. It is stored with "\r\n"
    // between the two lines and nothing after "load".
    ASSERT_EQ(Set("Debug2", "", "target remote | tessel-board condor x.elf\nload\n"), 1);

    EXPECT_FALSE(project.executable);
    EXPECT_EQ(project.optimisationLevel, 2);
    EXPECT_EQ(project.includeDirs,
              (std::vector<std::string>{"IncDir1", "", "IncDir2", "IncDir/added"}));
    EXPECT_EQ(project.sourceFiles.front(), (SourceFileEntry{"src/a.c", false, " -O3"}));
    EXPECT_EQ(project.debuggerScript, "target remote | tessel-board condor x.elf\r\nload");
    EXPECT_EQ(project.breakpoints.Count(), 2);
    EXPECT_TRUE(project.ProjectModified);
    EXPECT_EQ(Reloaded(project), project);
}

TEST_F(WizardProjectTest, RefusesWhatTheProjectCannotHoldAndChangesNothing) {
    struct Case {
        const char* section;
        const char* key;
        std::string value;
    };
    // Each row must be refused for its value or its key. A line break inside a value would begin a
    // new line in the project file, and "[Breakpoint]" there would read as a section. The row with
    // 1100 characters puts the break beyond the first kilobyte, so a check that stops early fails.
    const Case cases[] = {
        {"Project", "Nonsense", "x"},
        {"Linker", "Name", "x"},
        {"Project", "DEBUG", "yes"},
        {"Project", "OPT_LEVEL", "4"},
        {"Project", "OPT_LEVEL", "12"},
        {"Project", "Type", "EXE"},
        {"Project", "Core", "Kestrel"},  // the debugger compares core names exactly
        {"Project", "Core", "sparrow"},
        {"Project", "C_FLAGS", "-O2\n[Breakpoint]"},
        {"Project", "USER_CMD", "echo\r"},
        {"Project", "LinkScriptFile", std::string(1100, 'x') + "\n[Debug2]"},
        {"Makefile", "Name", ""},
        {"Author", "Description", "one\ntwo"},
        {"Debug2", "x", "load"},
        {"Debug2", "", "load\n[Project]"},
        {"Debug2", "", "  // not a comment to gdb"},
    };
    // The copy is compared after all refused calls, so a call that returns 0 but has already
    // changed part of the project is caught.
    const Project before = project;
    for (const auto& c : cases)
        EXPECT_EQ(Set(c.section, c.key, c.value.c_str()), 0) << c.section << " " << c.key;
    // The semicolon separates list items, so "a;b" would read back as two entries.
    EXPECT_EQ(api->append(api, "IncDir", "a;b"), 0);
    // Source files carry a flag and options, so they go through add_source_file and the plain
    // append refuses them.
    EXPECT_EQ(api->append(api, "SourceFile", "a.c"), 0);
    EXPECT_EQ(api->append(api, "HeaderFile", ""), 0);
    EXPECT_EQ(api->append(api, "EtcFile", "x\ny"), 0);
    EXPECT_EQ(api->add_source_file(api, "", 1, ""), 0);
    EXPECT_EQ(api->add_source_file(api, "a.c", 1, "-g\n"), 0);
    EXPECT_EQ(api->add_breakpoint(api, "a=b.c", 3, 0), 0);
    EXPECT_EQ(api->add_breakpoint(api, "a.c", 0, 0), 0);
    EXPECT_EQ(api->set_value(api, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(api->get_value(api, "Project", "Nonsense"), nullptr);
    EXPECT_EQ(api->get_value(api, "Debug2", "x"), nullptr);
    EXPECT_EQ(project, before);
}

TEST_F(WizardProjectTest, NameIsTheTypedOneAndScriptLinesComeBackWithLineFeeds) {
    EXPECT_EQ(project.name, "demo");
    // The name is fixed when the wizard project is built. Setting the same name again succeeds,
    // and a different one returns 0 and changes nothing.
    EXPECT_EQ(api->set_name(api, "demo"), 1);
    EXPECT_EQ(api->set_name(api, "other"), 0);
    EXPECT_EQ(project.name, "demo");

    // Mixes three line endings: "\r\n", "\n" and "\r" each end one line, which gives a, an empty
    // line, b and c. The project holds them with "\r\n", and the interface hands them back with
    // "\n".
    ASSERT_EQ(Set("Debug2", "", "a\r\n\nb\rc"), 1);
    EXPECT_EQ(project.debuggerScript, "a\r\n\r\nb\r\nc");
    EXPECT_EQ(Get("Debug2", ""), "a\n\nb\nc");
    EXPECT_EQ(Reloaded(project).debuggerScript, project.debuggerScript);
    ASSERT_EQ(Set("Debug2", "", ""), 1);
    EXPECT_EQ(project.debuggerScript, "");
}

TEST_F(WizardProjectTest, QuestionsReachThePagesAndAnswersOutsideTheChoicesCancel) {
    const char* choices[] = {"kestrel", "merlin"};
    pages.answer = 1;
    // The suggested index 7 lies beyond the two choices, so the page is offered 1, the last valid
    // one.
    EXPECT_EQ(api->choose(api, "Core", "Which?", choices, 2, 7), 1);
    EXPECT_EQ(pages.offered, 1);  // the first choice offered is kept in range
    EXPECT_EQ(pages.choices, (std::vector<std::string>{"kestrel", "merlin"}));
    pages.answer = 5;
    // With two choices only 0 and 1 are answers. The page returns 5, which the plug-in sees as -1,
    // the same as a cancelled question.
    EXPECT_EQ(api->choose(api, "Core", "Which?", choices, 2, 0), -1);
    EXPECT_EQ(api->choose(api, "Core", "Which?", choices, 0, 0), -1);
    api->message(api, "hello");
    EXPECT_EQ(pages.messages, (std::vector<std::string>{"hello"}));
}

class WizardLibraryTest : public test::ProjectFixture {};

TEST_F(WizardLibraryTest, ListsSharedLibrariesByNameAndSkipsEverythingElse) {
    // "so" has no dot and ".so" has nothing before it, so neither counts as a library.
    for (const char* name : {"b.so", "a.so", "notes.txt", "so", ".so"})
        test::WriteFileBytes(dir_.path() / name, "x");
    // Links are judged by what they lead to: link.so reaches a file and is listed, dirlink.so
    // reaches a folder and is skipped, although both names end in ".so".
    fs::create_directory(dir_.path() / "folder.so");
    fs::create_symlink(dir_.path() / "a.so", dir_.path() / "link.so");
    fs::create_symlink(dir_.path() / "folder.so", dir_.path() / "dirlink.so");
    EXPECT_EQ(ListWizardFiles(dir_.path().string()),
              (std::vector<std::string>{"a.so", "b.so", "link.so"}));
    EXPECT_TRUE(ListWizardFiles((dir_.path() / "missing").string()).empty());
}

TEST_F(WizardLibraryTest, StateOfEachKindOfLibrary) {
    test::WriteFileBytes(dir_.path() / "garbage.so", "not a library");
    struct Case {
        std::string path;
        WizardLibrary::State state;
        std::string description;
    };
    using S = WizardLibrary::State;
    // The states separate two failures: a file that cannot be loaded at all is NotLoaded, while
    // one that loads but lacks a required function is InvalidFormat.
    for (const auto& c : {Case{kFixtures + "alpha.so", S::Usable, "Fixture wizard alpha"},
                          Case{kFixtures + "nomain.so", S::InvalidFormat, ""},
                          Case{kFixtures + "nodescription.so", S::InvalidFormat, ""},
                          Case{dir_ / "garbage.so", S::NotLoaded, ""},
                          Case{dir_ / "missing.so", S::NotLoaded, ""}}) {
        WizardLibrary library = WizardLibrary::Load(c.path);
        EXPECT_EQ(library.GetState(), c.state) << c.path;
        EXPECT_EQ(library.Description(), c.description) << c.path;
        // The load error must be empty for each state except NotLoaded, so an InvalidFormat
        // library has no error text to show.
        EXPECT_EQ(library.LoadError().empty(), c.state != S::NotLoaded) << c.path;
    }
}

TEST_F(WizardLibraryTest, MainFunctionFillsTheProjectWithTheUsersAnswers) {
    WizardLibrary library = WizardLibrary::Load(kFixtures + "alpha.so");
    ASSERT_TRUE(library.IsUsable()) << library.LoadError();
    Project project;
    ScriptedPages pages;
    WizardProject wizard(project, pages, "demo");
    // Index 3 makes the fixture choose "condor", as the core checked below shows.
    pages.answer = 3;
    ASSERT_TRUE(library.RunMain(wizard));
    EXPECT_EQ(pages.titles, (std::vector<std::string>{"Fixture alpha"}));
    EXPECT_EQ(pages.offered, 2);
    EXPECT_EQ(project.core, "condor");
    EXPECT_EQ(project.target, "demo.elf");
    EXPECT_EQ(project.description, "alpha");
    EXPECT_EQ(project.sourceFiles, (std::vector<SourceFileEntry>{{"alpha.c", true, ""}}));

    ASSERT_TRUE(library.HasCreateFiles());
    // RunMain only lists alpha.c in the project; this later call writes the file. The same wizard
    // object serves both, so the files belong to the project that was just filled.
    ASSERT_TRUE(library.CreateFiles(wizard, dir_.path().string()));
    EXPECT_EQ(test::ReadFileBytes(dir_.path() / "alpha.c"), "int alpha_value = 1;\n");
    // The fixture stores the directory it was given as the author name, which lets the test see
    // the path that reached the plug-in.
    EXPECT_EQ(project.authorName, dir_.path().string());
}

TEST_F(WizardLibraryTest, CancelledQuestionRefusalAndMissingFileExport) {
    Project project;
    ScriptedPages pages;
    WizardProject wizard(project, pages, "demo");
    pages.answer = -1;
    // The temporary library lives until the end of the full expression, so it stays loaded while
    // its function runs.
    EXPECT_FALSE(WizardLibrary::Load(kFixtures + "alpha.so").RunMain(wizard));
    pages.answer = 0;
    EXPECT_FALSE(WizardLibrary::Load(kFixtures + "refuse.so").RunMain(wizard));
    // Running a library without a main function returns false instead of calling a function that
    // is not there.
    EXPECT_FALSE(WizardLibrary::Load(kFixtures + "nomain.so").RunMain(wizard));

    WizardLibrary noFiles = WizardLibrary::Load(kFixtures + "nofiles.so");
    ASSERT_TRUE(noFiles.RunMain(wizard));
    EXPECT_FALSE(noFiles.HasCreateFiles());
    // The file function is optional: without it CreateFiles reports success and writes nothing, so
    // a caller need not ask HasCreateFiles first.
    EXPECT_TRUE(noFiles.CreateFiles(wizard, dir_.path().string()));
    EXPECT_TRUE(fs::is_empty(dir_.path()));
}

}  // namespace
}  // namespace corvane
