/*
 * Checks the text of the start page without any window. Pages built from explicit lists are
 * compared with stored golden pages or searched for escaped fragments. The page made from a
 * settings store is then compared with one built from the lists and banner the store should yield,
 * so both ways of making a page are held to the same text. The escaping helper is also checked by
 * itself.
 */
#include "startpage/start_page_builder.h"

#include <gtest/gtest.h>

#include "shell/recent_lists.h"
#include "shell/settings_store.h"
#include "startpage/start_page_source.h"
#include "support/test_environment.h"

namespace corvane {
namespace {

// Doubles as the expected default: the empty store at the end of the store test must give the same
// page as this banner, so the value has to agree with what the generator falls back on.
const StartPageBanner kBanner{"https://www.orrinex.com", "Orrinex"};

std::string Golden(const std::string& name) {
    return test::ReadFileBytes(CORVANE_SOURCE_DIR "/tests/startpage/golden/" + name);
}

TEST(StartPageText, EmptyListsGiveBothHeadingsAndTheButtons) {
    EXPECT_EQ(BuildStartPage({}, {}, kBanner), Golden("empty.htm"));
}

TEST(StartPageText, EntriesAreRowsInOrderWithMarkupWrittenAsEntities) {
    // The empty entry, the blanks and the markup characters are all part of the input that
    // entries.htm stands for, so a change to either list needs a matching change there.
    const std::vector<std::string> files = {
        "/home/dev/blinky/main.c", "", "/home/dev/my project/a b.c", "/home/dev/odd/<b>x&y\".c"};
    const std::vector<std::string> solutions = {"/home/dev/blinky/kestrel-blinky.esl",
                                                "/home/dev/it's here/two  blanks.esl"};
    EXPECT_EQ(BuildStartPage(files, solutions, kBanner), Golden("entries.htm"));
}

TEST(StartPageText, BannerSettingsCannotAddMarkup) {
    const std::string page =
        BuildStartPage({}, {}, {"https://x.example/?a=1&b=\"2\"", "<script>alert(1)</script>"});
    EXPECT_NE(
        page.find("<a href=\"https://x.example/?a=1&amp;b=&quot;2&quot;\" target=\"_blank\">"),
        std::string::npos);
    EXPECT_NE(page.find("alt=\"&lt;script&gt;alert(1)&lt;/script&gt;\""), std::string::npos);
}

TEST(StartPageText, IsMadeFromTheRecentListsOfTheStore) {
    MemorySettingsStore store;
    // Positions may have gaps. Here 2 and 4 to 7 are missing, and positions 1, 3 and 8 are
    // expected as three consecutive entries in that order.
    store.PutText(kRecentFileSection, "file1", "/w/f1.c");
    store.PutText(kRecentFileSection, "File3", "/w/f3.c");  // names match without case
    store.PutText(kRecentFileSection, "file8", "/w/f8.c");  // the page reads 8 positions
    store.PutText(kRecentSolutionSection, "file2", "/w/s2.esl");
    store.PutText(kSettingsSection, "MakerWebAddress", "https://maker.example");
    store.PutText(kSettingsSection, kBannerTextEntry, "Maker");
    EXPECT_EQ(GenerateStartPage(store),
              BuildStartPage({"/w/f1.c", "/w/f3.c", "/w/f8.c"}, {"/w/s2.esl"},
                             {"https://maker.example", "Maker"}));
    MemorySettingsStore empty;
    EXPECT_EQ(GenerateStartPage(empty), BuildStartPage({}, {}, kBanner));
}

TEST(StartPageText, EscapesTheFourMarkupCharactersOnly) {
    struct Case {
        const char* text;
        const char* escaped;
    };
    // Text that already looks like an entity is escaped once more, so a name containing it is
    // shown literally. Apostrophe, percent sign, hash and UTF-8 bytes come through unchanged.
    const Case cases[] = {
        {"", ""},
        {"plain/path name.c", "plain/path name.c"},
        {"&", "&amp;"},
        {"&amp;", "&amp;amp;"},
        {"<b>x&y\".c", "&lt;b&gt;x&amp;y&quot;.c"},
        {"it's %20 #1 \xc3\xa9", "it's %20 #1 \xc3\xa9"},
    };
    for (const auto& c : cases) EXPECT_EQ(EscapeHtml(c.text), c.escaped) << c.text;
}

}  // namespace
}  // namespace corvane
