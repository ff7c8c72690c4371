/*
 * Checks the plain functions behind the find dialog: updating the list of past search texts,
 * choosing which missing entry to report, refusing a folder and turning a regex menu command into
 * text. They are called directly with values from tables, so no dialog is needed, and only the
 * folder test touches the disk. The two functions that look for a problem return it as a message,
 * and an empty string means there is none.
 */
#include "search/search_settings.h"

#include <gtest/gtest.h>

#include "search/regex_menu.h"
#include "support/test_environment.h"

namespace corvane {
namespace {

using Texts = std::vector<std::string>;

Texts Numbered(int count) {
    Texts texts;
    for (int i = 0; i < count; ++i) texts.push_back("t" + std::to_string(i));
    return texts;
}

TEST(FindHistory, NewestFirstWithoutDuplicatesAndAtMostTen) {
    const struct {
        Texts before;
        std::string text;
        Texts after;
    } cases[] = {
        {{}, "a", {"a"}},
        {{"b", "c"}, "a", {"a", "b", "c"}},
        {{"b", "a", "c"}, "a", {"a", "b", "c"}},
        {{"a", "b"}, "a", {"a", "b"}},
        // Case matters: a search for "A" is another search.
        {{"a"}, "A", {"A", "a"}},
        {Numbered(10), "new",
         [] {
             // Numbered(9) ends at t8, so with the new text in front the list is back at ten and
             // t9, the oldest, has dropped out.
             Texts t = Numbered(9);
             t.insert(t.begin(), "new");
             return t;
         }()},
        // A text already held moves up; nothing falls off.
        {Numbered(10), "t9",
         [] {
             Texts t = Numbered(9);
             t.insert(t.begin(), "t9");
             return t;
         }()},
    };
    for (const auto& c : cases) {
        Texts history = c.before;
        // The history is changed in place, so each case works on its own copy.
        RememberFindText(history, c.text);
        EXPECT_EQ(history, c.after) << c.text;
    }
}

TEST(FindDialogCheck, FolderThenTypesThenFindText) {
    const struct {
        const char* folder;
        const char* types;
        const char* find;
        const char* problem;
    } cases[] = {
        {"", "", "", "Select Directory !"},
        {"", "*.c", "x", "Select Directory !"},
        {"/src", "", "", "Enter Type !"},
        {"/src", "", "x", "Enter Type !"},
        {"/src", "*.c", "", "Enter Find String !"},
        {"/src", "*.c", "x", ""},
        // A blank is a text like any other.
        {"/src", "*.c", " ", ""},
    };
    for (const auto& c : cases) {
        FindDialogValues values;
        values.folder = c.folder;
        values.fileTypes = c.types;
        values.findText = c.find;
        EXPECT_EQ(FindDialogProblem(values), c.problem)
            << c.folder << "|" << c.types << "|" << c.find;
    }
}

TEST(FindFolder, OnlyAnExistingDirectoryWillDo) {
    test::TempDir dir;
    test::WriteFileBytes(dir.path() / "file.c", "x\n");
    const std::string folder = dir.path().string();
    for (const std::string& bad : {std::string(), dir / "file.c", dir / "missing"})
        EXPECT_EQ(InvalidFolderMessage(bad), "Invalid Directory : " + bad);
    // A directory passes with or without a slash at its end.
    EXPECT_EQ(InvalidFolderMessage(folder), "");
    EXPECT_EQ(InvalidFolderMessage(folder + "/"), "");
}

TEST(RegexMenu, TokensAreTypedCharacterForCharacter) {
    const struct {
        int id;
        std::string token;
    } cases[] = {
        {32872, "."},
        {32874, "[^]"},
        {32875, "^"},
        {32877, std::string{'\\', '(', '\\', ')'}},
        {32880, std::string{'\\', '|'}},
        {32881, std::string{'\\', '~'}},
        {32878, "*"},
        {32879, "+"},
    };
    for (const auto& c : cases) EXPECT_EQ(RegexToken(c.id), c.token) << c.id;
    // An id without a token gives no value at all, which a caller can tell apart from an empty
    // text. These two ids lie just below and just above those in the table.
    EXPECT_EQ(RegexToken(32871), std::nullopt);
    EXPECT_EQ(RegexToken(32882), std::nullopt);
}

}  // namespace
}  // namespace corvane
