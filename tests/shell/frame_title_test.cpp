#include "shell/frame_title.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(MainWindowTitle, NamesTheSolutionAndTheActiveDocument) {
    const struct {
        const char *solution, *document, *title;
    } cases[] = {
        {"", "", "[Corvane]"},
        {"kestrel-blinky", "", "[Corvane] kestrel-blinky"},
        {"kestrel-blinky", "main.c *", "[Corvane] kestrel-blinky - main.c *"},
        {"", "/tmp/notes.c", "[Corvane] - /tmp/notes.c"},
    };
    for (const auto& c : cases) EXPECT_EQ(MainWindowTitle(c.solution, c.document), c.title);
}

}  // namespace
}  // namespace corvane
