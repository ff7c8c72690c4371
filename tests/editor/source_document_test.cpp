// Rules of source documents that need no window.
#include <gtest/gtest.h>

#include "editor/source_document.h"
#include "editor/word_completion.h"

namespace corvane {
namespace {

TEST(DocumentTypeTest, ExtensionDecidesTheLanguageInAnyLetterCase) {
    const std::pair<const char*, DocumentType> cases[] = {
        {"main.c", kCppDocument},         {"MAIN.C", kCppDocument},
        {"a.cpp", kCppDocument},          {"a.cxx", kCppDocument},
        {"inc/board.H", kCppDocument},    {"out.dis", kCppDocument},
        {"link.vct", kCppDocument},       {"start.s", kAsmDocument},
        {"START.S", kAsmDocument},        {"x.cc", kPlainDocument},
        {"Makefile", kPlainDocument},     {"notes.txt", kPlainDocument},
        {"dir.c/readme", kPlainDocument}, {"trailing.", kPlainDocument},
    };
    for (auto [path, type] : cases) EXPECT_EQ(DocumentTypeForPath(path), type) << path;
}

TEST(SourceTitleTest, RelativeToTheActiveProjectOnlyForDocumentsWithAPath) {
    EXPECT_EQ(SourceDocumentTitleFor("/w/p/main.c", "/w/p/main.c", ""), "/w/p/main.c");
    EXPECT_EQ(SourceDocumentTitleFor("/w/p/main.c", "/w/p/main.c", "/w/p/"), "main.c");
    EXPECT_EQ(SourceDocumentTitleFor("/w/p/src/io.c", "x", "/w/p/"), "src/io.c");
    EXPECT_EQ(SourceDocumentTitleFor("", "unnamed1", "/w/p/"), "unnamed1");
}

TEST(SourceTitleTest, ModifiedMarkIsAddedOnceAndRemoved) {
    EXPECT_EQ(TitleWithModifiedMark("main.c", true), "main.c *");
    EXPECT_EQ(TitleWithModifiedMark("main.c *", true), "main.c *");
    EXPECT_EQ(TitleWithModifiedMark("main.c *", false), "main.c");
    EXPECT_EQ(TitleWithoutModifiedMark("main.c"), "main.c");
}

TEST(WordCharTest, PunctuationAndBlanksEndWords) {
    for (unsigned char c : std::string("azAZ09_\x01\x7f\x80\xff"))
        EXPECT_TRUE(IsWordChar(c)) << int(c);
    for (unsigned char c : std::string(" \t\r\n!/:@[^`{~.-(\"'")) EXPECT_FALSE(IsWordChar(c)) << c;
}

TEST(CompletionListTest, SortedIgnoringCaseWithImageSuffix) {
    EXPECT_EQ(CompletionListText({"printf", "PRIVATE", "print"}), "print?0 printf?0 PRIVATE?0");
    EXPECT_EQ(CompletionListText({"pb", "Pa"}), "Pa?0 pb?0");
    EXPECT_EQ(CompletionListText({}), "");
}

}  // namespace
}  // namespace corvane
