/*
 * Checks the settings rules without a window: how an item's text is put into a draft Project,
 * which values are refused and what is written back. The table tests edit a copy of a saved
 * project, give both to ApplyProjectSettings and compare the whole project with the expected one.
 * A refused draft has to leave the project exactly as it was. Item finds the descriptions that
 * SetItemValue, RefusalOf and ItemValue work on, by page title and caption.
 */
#include "project/project_settings.h"

#include <gtest/gtest.h>

#include <functional>

namespace corvane {
namespace {

// Looks through the project pages first, then the page for a single source file. That second
// search ignores the page title, so callers pass an empty one for those items. Captions must match
// exactly, including a trailing blank as in "-c ". The reference outlives this call, so the page
// tables must too.
const SettingItem& Item(std::string_view page, std::string_view caption) {
    for (const SettingsPage& p : ProjectSettingsPages())
        if (p.title == page)
            for (const SettingItem& item : p.items)
                if (item.caption == caption) return item;
    for (const SettingItem& item : SourceFilePage().items)
        if (item.caption == caption) return item;
    // A mistyped caption ends the test with its name instead of letting a check run on the wrong
    // item.
    throw std::runtime_error("no item " + std::string(caption));
}

// Both modified marks start cleared, so a test can tell which of them the call set.
Project SavedProject() {
    Project project;
    project.name = "demo";
    project.directory = "/work/demo/";
    project.filePath = "/work/demo/demo.epj";
    project.core = "kestrel";
    project.target = "demo.elf";
    project.sourceFiles = {{"main.c", true, ""}, {"start.S", true, ""}};
    project.ProjectModified = false;
    project.ProjectListModified = false;
    return project;
}

struct ApplyCase {
    const char* what;
    // Changes the draft as the dialog would; expect then makes the same change, in its stored
    // form, to a fresh saved project.
    std::function<void(Project& draft)> edit;
    std::function<void(Project& expected)> expect;
};

TEST(ProjectSettings, OkWritesBackWhatTheDialogChanged) {
    const ApplyCase cases[] = {
        {"the second optimisation choice stores level 2",
         [](Project& d) {
             // The choice is given by its full text, and the level stored for it is 2.
             SetItemValue(d, Item("General Options", "Optimize Level (-On)"),
                          "Optimize even more(-O2)");
         },
         [](Project& e) { e.optimisationLevel = 2; }},
        {"an unknown optimisation text keeps the level",
         [](Project& d) {
             // Level 1 is set first, so keeping it can be told apart from storing the 7 in the
             // text.
             d.optimisationLevel = 1;
             SetItemValue(d, Item("General Options", "Optimize Level (-On)"), "-O7");
         },
         [](Project& e) { e.optimisationLevel = 1; }},
        {"C definitions lose their blanks",
         [](Project& d) {
             // Compare the C++ row below: the same input is stored there with its blank.
             SetItemValue(d, Item("C Compilier", "Preprocessor definitions"), "A, B");
         },
         [](Project& e) { e.cDefines = "A,B"; }},
        {"C++ definitions keep their blanks",
         [](Project& d) {
             SetItemValue(d, Item("C++ Cmpilier", "Preprocessor definitions"), "A, B");
         },
         [](Project& e) { e.ccDefines = "A, B"; }},
        {"clearing -c leaves -r and -v",
         [](Project& d) { SetItemValue(d, Item("AR(archive)", "-c "), "false"); },
         [](Project& e) { e.arC = false; }},
        {"the core comes from its list",
         [](Project& d) { SetItemValue(d, Item("Project Info", "Processor Type"), "osprey"); },
         [](Project& e) { e.core = "osprey"; }},
        {"read-only items change nothing",
         [](Project& d) { SetItemValue(d, Item("Project Info", "Project Name"), "other"); },
         [](Project&) {}},
        {"one file's own options reach that file only",
         [](Project& d) {
             // Items of a source file need the entry they act on as a last argument. The entry
             // belongs to the draft, so the project is untouched until the draft is applied.
             SetItemValue(d, Item("", "Use Project Options"), "false", &d.sourceFiles[1]);
             SetItemValue(d, Item("", "User Define Compile Options"), "-Wa,-g", &d.sourceFiles[1]);
         },
         [](Project& e) {
             e.sourceFiles[1] = {"start.S", false, "-Wa,-g"};
         }},
        {"full paths in the directory lists become relative; relative ones stay",
         [](Project& d) {
             // Seen from /work/demo/, the first path becomes inc and /work/lib becomes ../lib.
             // /opt/sdk/include shares only the root with the project and stays a full path.
             d.includeDirs = {"/work/demo/inc", "../common", "/opt/sdk/include"};
             d.libraryDirs = {"/work/lib"};
         },
         [](Project& e) {
             e.includeDirs = {"inc", "../common", "/opt/sdk/include"};
             e.libraryDirs = {"../lib"};
         }},
        {"no change still marks the project modified", [](Project&) {}, [](Project&) {}},
    };
    for (const ApplyCase& c : cases) {
        SCOPED_TRACE(c.what);
        Project project = SavedProject();
        Project draft = project;
        c.edit(draft);
        Project expected = SavedProject();
        c.expect(expected);
        // Set for every row, even the one without an edit, because a successful apply marks the
        // project by itself.
        expected.ProjectModified = true;
        EXPECT_EQ(ApplyProjectSettings(project, draft), std::nullopt);
        EXPECT_TRUE(project == expected);
        // Settings do not touch the mark for the file lists, which ApplyFileList sets when a list
        // changes.
        EXPECT_FALSE(project.ProjectListModified);
    }
}

TEST(ProjectSettings, AnUntouchedDefinitionWithABlankStaysAsStored) {
    Project project = SavedProject();
    project.cDefines = "A, B";
    Project draft = project;
    // An unrelated change, so the apply has something to write while the definitions in the draft
    // still equal the stored ones.
    draft.debugInfo = false;
    ASSERT_EQ(ApplyProjectSettings(project, draft), std::nullopt);
    EXPECT_EQ(project.cDefines, "A, B");
    EXPECT_FALSE(project.debugInfo);
}

struct RefusalCase {
    std::string_view page, caption, value;
    bool refused;
};

TEST(ProjectSettings, ValuesThatWouldBreakTheBuildAreRefused) {
    // Directories are judged by where the path leads, not by whether it contains "..":
    // obj/../../x/ ends above the project and is refused, while obj/../build/ stays inside. A name
    // such as ..out/ is no step up, and empty or absolute paths are accepted.
    const RefusalCase cases[] = {
        {"C Compilier", "Others", "-O2\n-g", true},
        {"LD(Link Edtor)", "Others", "-Map\rx", true},
        {"", "User Define Compile Options", "-DX\n", true},
        {"C Compilier", "Others", "-O2 -g", false},
        {"Project Info", "Output File", "", true},
        {"Project Info", "Output File", "app.elf", false},
        {"Project Info", "Output Directory", "../..", true},
        {"Project Info", "Output Directory", "..", true},
        {"Project Info", "Object Directory", "obj/../../x/", true},
        {"Project Info", "Object Directory", "obj/../build/", false},
        {"Project Info", "Output Directory", "./out/", false},
        {"Project Info", "Output Directory", "", false},
        {"Project Info", "Output Directory", "/srv/images/", false},
        {"Project Info", "Output Directory", "..out/", false},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(std::string(c.caption) + " = " + std::string(c.value));
        auto refusal = RefusalOf(Item(c.page, c.caption), c.value);
        EXPECT_EQ(refusal.has_value(), c.refused);
        if (refusal) {
            EXPECT_FALSE(refusal->empty());
        }
    }
    // With true as second argument a semicolon is refused; the line break is refused with false as
    // well. Blanks and a leading .. are allowed here, unlike the .. of an output directory.
    EXPECT_TRUE(RefusalOfDirectory("inc;src", true).has_value());
    EXPECT_TRUE(RefusalOfDirectory("inc\nsrc", false).has_value());
    EXPECT_FALSE(RefusalOfDirectory("../common inc", true).has_value());
}

TEST(ProjectSettings, ARefusedDraftWritesNothing) {
    const std::function<void(Project&)> edits[] = {
        [](Project& d) {
            // The good entry comes first, so the bad one must be found past the start of the list.
            d.includeDirs = {"inc", "a;b"};
        },
        [](Project& d) { d.outputDir = "../../"; },
        [](Project& d) { d.target.clear(); },
        [](Project& d) { d.sourceFiles[0].flags = "-g\n-O1"; },
        [](Project& d) { d.asFlags = "x\ny"; },
    };
    for (const auto& edit : edits) {
        Project project = SavedProject();
        Project draft = project;
        draft.core = "merlin";  // a good change made before the bad one
        edit(draft);
        EXPECT_NE(ApplyProjectSettings(project, draft), std::nullopt);
        // The core must still be kestrel, so the values have to be checked before the first one is
        // written.
        EXPECT_TRUE(project == SavedProject());
    }
}

TEST(ProjectSettings, TimesAreShownInUniversalTimeWithoutLeadingZeros) {
    // 1110186341 seconds are 12849 whole days, which gives 7 March 2005, plus 32741 seconds, which
    // are 9 hours, 5 minutes and 41 seconds. The blanks after the colons and at the end belong to
    // the text.
    EXPECT_EQ(FormatWriteTime(1110186341), "2005/3/7 9: 5: 41 ");
    EXPECT_EQ(FormatWriteTime(std::nullopt), "Error....");
    Project project = SavedProject();
    // The path must not exist, so that no write time can be read and the error text appears.
    project.filePath = "/nonexistent/demo.epj";
    EXPECT_EQ(ItemValue(project, Item("Project Info", "Saved Time")), "Error....");
    EXPECT_EQ(ItemValue(project, Item("", "Full Path File Name"), &project.sourceFiles[0]),
              "[Project Path]/main.c");
}

}  // namespace
}  // namespace corvane
