/*
 * Splits the filter that DirTreeFilter builds from a mask at its semicolons and matches each
 * pattern with fnmatch, to check which file names the tree would show.
 */
#include "downloader/file_mask.h"

#include <fnmatch.h>
#include <gtest/gtest.h>

#include <sstream>

namespace corvane {
namespace {

// Whether the tree with this filter shows the file: some pattern matches.
bool Shows(const std::string& filter, const std::string& name) {
    // An empty filter gives no pattern and so shows nothing.
    std::istringstream patterns(filter);
    std::string pattern;
    // The flags are 0, so fnmatch minds case: "a.Bin" passes only if the filter's own patterns
    // cover mixed case.
    while (std::getline(patterns, pattern, ';'))
        if (fnmatch(pattern.c_str(), name.c_str(), 0) == 0) return true;
    return false;
}

TEST(FileMask, EveryFileMatchesTheStarDotStarMaskAndCaseIsIgnored) {
    const struct {
        const char* mask;
        const char* name;
        bool shown;
    } cases[] = {
        {"*.*", "blinky.elf", true},  {"*.*", "blinky", true},  {"*.bin", "a.bin", true},
        {"*.bin", "A.BIN", true},     {"*.bin", "a.Bin", true}, {"*.bin", "a.elf", false},
        {"*.bin", "bin", false},      {"*.hex", "X.HeX", true}, {"*.image", "a.IMAGE", true},
        {"*.image", "a.image", true}, {"*.BIN", "a.bin", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Shows(DirTreeFilter(c.mask), c.name), c.shown) << c.mask << " " << c.name;
    EXPECT_EQ(DirTreeFilter("*.*"), "*");
}

}  // namespace
}  // namespace corvane
