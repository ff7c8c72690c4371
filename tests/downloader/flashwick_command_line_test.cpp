/*
 * Runs ParseFlashwickCommandLine over argument lists and compares the file and version flag it
 * returns, or expects an error text where it refuses them.
 */
#include "downloader/flashwick_command_line.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(FlashwickCommandLine, TakesOneOptionalFile) {
    // After "--" the next argument is a file even if it looks like an option, so "--version" there
    // leaves the flag false.
    const struct {
        std::vector<std::string> args;
        bool ok;
        std::string file;
        bool version;
    } cases[] = {
        {{}, true, "", false},
        {{"image.bin"}, true, "image.bin", false},
        {{"--", "-x"}, true, "-x", false},
        {{"--", "--version"}, true, "--version", false},
        {{"-"}, true, "-", false},
        {{"@list"}, true, "@list", false},
        {{"--version"}, true, "", true},
        {{"-x"}, false, "", false},
        {{"a.bin", "b.bin"}, false, "", false},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto line = ParseFlashwickCommandLine(c.args, error);
        ASSERT_EQ(line.has_value(), c.ok) << ::testing::PrintToString(c.args);
        // A refused list has no result to read, so the round ends here.
        if (!line) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(line->file, c.file);
        EXPECT_EQ(line->version, c.version);
    }
}

}  // namespace
}  // namespace corvane
