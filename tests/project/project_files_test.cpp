/*
 * Checks the rules for writing an edited file list back into a Project, without opening a window.
 * Each table row starts from the same saved project, passes a list for one FileGroup to
 * ApplyFileList, then compares the whole Project with an expected one and the reported names with
 * the row's own. The second test covers the helpers that make a stored name relative, word the
 * message for a duplicate and refuse a name.
 */
#include "project/project_files.h"

#include <gtest/gtest.h>

#include <functional>

namespace corvane {
namespace {

using Names = std::vector<std::string>;

// A row calls this for both the project and the expected result, so it states only what changes.
// main.c has settings of its own to show whether they survive, and the modified marks start
// cleared.
Project SavedProject() {
    Project project;
    project.directory = "/work/demo/";
    project.sourceFiles = {{"main.c", false, "-O3"}, {"start.S", true, ""}};
    project.headerFiles = {"board.h"};
    project.libraryFiles = {"libm.a"};
    project.libraryDirs = {"lib"};
    project.ProjectModified = project.ProjectListModified = false;
    return project;
}

// The false marks an entry as carried over from the project. True, used in the rows below, marks
// one entered on the page, which counts as new even if its name was there before.
FileList Old(const Names& names) {
    FileList list;
    for (const auto& name : names) list.push_back({name, false});
    return list;
}

struct FilesCase {
    const char* what;
    FileGroup group;
    FileList list;
    // Turns a fresh saved project into the wanted result; an empty body means that nothing may
    // change.
    std::function<void(Project& expected)> expect;
    Names added, removed;
};

TEST(ProjectFiles, EachPageWritesBackOnlyAChangedList) {
    const auto sourcesAndLists = [](Project& e) {
        e.ProjectModified = e.ProjectListModified = true;
    };
    const FilesCase cases[] = {
        {"the same sources in another order change nothing",
         FileGroup::Source,
         Old({"start.S", "main.c"}),
         [](Project&) {},
         {},
         {}},
        {"a removed source goes with its settings; the kept one keeps them",
         FileGroup::Source,
         Old({"main.c"}),
         [&](Project& e) {
             e.sourceFiles = {{"main.c", false, "-O3"}};
             sourcesAndLists(e);
         },
         {},
         {"start.S"}},
        {"a source removed and entered again gets default settings",
         FileGroup::Source,
         {{"start.S", false}, {"main.c", true}},
         [&](Project& e) {
             // main.c has an old name but is marked as entered, so its -O3 is gone and it is
             // reported as both added and removed.
             e.sourceFiles = {{"start.S", true, ""}, {"main.c", true, ""}};
             sourcesAndLists(e);
         },
         {"main.c"},
         {"main.c"}},
        {"a new source is added in the page's order",
         FileGroup::Source,
         {{"uart.c", true}, {"main.c", false}, {"start.S", false}},
         [&](Project& e) {
             // The order comes from the page and the settings from the old entries: main.c moves
             // from first to second and keeps -O3.
             e.sourceFiles = {
                 {"uart.c", true, ""}, {"main.c", false, "-O3"}, {"start.S", true, ""}};
             sourcesAndLists(e);
         },
         {"uart.c"},
         {}},
        {"headers are replaced and only mark the lists",
         FileGroup::Header,
         {{"uart.h", true}},
         [](Project& e) {
             e.headerFiles = {"uart.h"};
             e.ProjectListModified = true;
         },
         {"uart.h"},
         {"board.h"}},
        {"a library in a folder adds the folder once",
         FileGroup::Library,
         {{"libm.a", false}, {"ext/libfoo.a", true}, {"lib/libbar.a", true}},
         [](Project& e) {
             e.libraryFiles = {"libm.a", "ext/libfoo.a", "lib/libbar.a"};
             // ext is appended after lib, while the folder of lib/libbar.a is listed already and
             // libm.a has none to add.
             e.libraryDirs = {"lib", "ext"};
             e.ProjectModified = true;
         },
         {},
         {}},
        {"independent files only mark the lists",
         FileGroup::Other,
         {{"notes.txt", true}},
         [](Project& e) {
             e.otherFiles = {"notes.txt"};
             e.ProjectListModified = true;
         },
         {},
         {}},
    };
    for (const FilesCase& c : cases) {
        SCOPED_TRACE(c.what);
        Project project = SavedProject();
        Project expected = SavedProject();
        c.expect(expected);
        FileListChange change = ApplyFileList(project, c.group, c.list);
        // Comparing whole projects also catches a change to a group the row does not name.
        EXPECT_TRUE(project == expected);
        EXPECT_EQ(change.added, c.added);
        EXPECT_EQ(change.removed, c.removed);
    }
}

TEST(ProjectFiles, EntriesAreStoredRelativeAndDuplicatesNamed) {
    EXPECT_EQ(StoredFileName("/work/demo/src/a.c", "/work/demo/"), "src/a.c");
    EXPECT_EQ(StoredFileName("/work/common/b.c", "/work/demo/"), "../common/b.c");
    EXPECT_EQ(StoredFileName("src/a.c", "/work/demo/"), "src/a.c");

    // Index 2 repeats the name at index 0 and gets the message; uart.c at index 1 occurs once and
    // gets none.
    FileList list = Old({"main.c", "uart.c", "main.c"});
    EXPECT_EQ(DuplicateMessage(list, 2), "main.c is already exist in this folder");
    EXPECT_EQ(DuplicateMessage(list, 1), std::nullopt);
    // A line break is refused, but a leading dash and a blank are accepted.
    EXPECT_TRUE(RefusalOfFileName("a.c\nb.c").has_value());
    EXPECT_FALSE(RefusalOfFileName("-odd name.c").has_value());
}

}  // namespace
}  // namespace corvane
