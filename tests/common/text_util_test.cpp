#include "common/text_util.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(TokenSplit, DropsEmptyPiecesAndCutsAtEveryDelimiter) {
    struct Case {
        const char* text;
        const char* delims;
        std::vector<std::string> pieces;
    };
    const Case cases[] = {
        {"a|b|c", "|", {"a", "b", "c"}},
        {"||a||b|", "|", {"a", "b"}},
        {"", "|", {}},
        {"main.c:12:3", ":", {"main.c", "12", "3"}},
        {"x y\tz", " \t", {"x", "y", "z"}},
        {"abc", "", {"abc"}},
    };
    for (const auto& c : cases) EXPECT_EQ(TokenSplit(c.text, c.delims), c.pieces) << c.text;
}

TEST(FileExtension, IsTextAfterLastDotUpperCased) {
    EXPECT_EQ(FileExtension("demo.esl"), "ESL");
    EXPECT_EQ(FileExtension("/a.b/c.tar.Gz"), "GZ");
    EXPECT_EQ(FileExtension("Makefile"), "");
    EXPECT_EQ(FileExtension("name."), "");
}

}  // namespace
}  // namespace corvane
