// The printed page apart from the device: margins, bands, texts and the
// page starts of one print.
#include "editor/print_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace corvane {
namespace {

TEST(PrintLayout, MarginsBecomeDeviceUnitsInTheLocalesUnit) {
    // The device field holds four margin widths in the order left, top, right, bottom, not the
    // corners of a rectangle. Left and right scale with ppiX, top and bottom with ppiY: 500
    // thousandths at 96 per inch give 500 * 96 / 1000 = 48. In metric, 2540 units make an inch.
    struct Case {
        const char* name;
        PrintMargins margins;
        int ppiX, ppiY;
        bool metric;
        PageRect device;
    };
    const Case cases[] = {
        {"one inch in thousandths",
         {1000, 1000, 1000, 1000},
         600,
         300,
         false,
         {600, 300, 600, 300}},
        {"one inch in hundredths of mm", {2540, 2540, 2540, 2540}, 72, 96, true, {72, 96, 72, 96}},
        {"each side its own", {500, 250, 2000, 0}, 96, 96, false, {48, 24, 192, 0}},
        {"zero stays zero", {0, 0, 0, 0}, 1200, 1200, true, {0, 0, 0, 0}},
        {"ten inches at 1200 dpi", {10000, 0, 0, 0}, 1200, 1200, false, {12000, 0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MarginsInDevice(c.margins, c.ppiX, c.ppiY, c.metric), c.device) << c.name;
}

TEST(PrintLayout, MarginTextsInTheLocalesUnit) {
    struct Case {
        const char* text;
        bool metric;
        bool valid;
        int units;
    };
    // Spaces around the number and a decimal comma are accepted, trailing letters are not. The
    // limit is 100 inches in both units: "100" inches passes, and 2540.01 mm is just above the
    // same length.
    const Case cases[] = {
        {"25.40", true, true, 2540}, {"1.000", false, true, 1000}, {"0,5", false, true, 500},
        {" 12 ", true, true, 1200},  {"0", false, true, 0},        {"-1", false, false, 0},
        {"abc", true, false, 0},     {"", false, false, 0},        {"1.5in", false, false, 0},
        {"2540.01", true, false, 0}, {"100", false, true, 100000}, {"nan", false, false, 0},
    };
    for (const Case& c : cases) {
        // A start value that no case expects, so a valid text that left units unset would fail.
        int units = -7;
        EXPECT_EQ(ParseMarginText(c.text, c.metric, units), c.valid) << c.text;
        if (c.valid) {
            EXPECT_EQ(units, c.units) << c.text;
        }
    }
    EXPECT_EQ(MarginText(2540, true), "25.40");
    EXPECT_EQ(MarginText(750, false), "0.750");
}

TEST(PrintLayout, ZeroMarginsPutTheHeaderAtThePagesTopLeftCorner) {
    // With a line height of 20, header and footer take two lines each. The last usable row is 999,
    // so the body runs from 40 to 999 - 40 = 959. Baselines lie half a line inside the band's
    // outer edge for the footer (989) and its inner edge for the header (30); the rules lie 3
    // units inside the body-side edges, at 37 and 962.
    const PageLayout l = LayOutPage({0, 0, 800, 1000}, {}, 20);
    EXPECT_EQ(l.header, (PageRect{0, 0, 799, 40}));
    EXPECT_EQ(l.headerX, 5);
    EXPECT_EQ(l.headerBaseline, 30);
    EXPECT_EQ(l.headerRule, 37);
    EXPECT_EQ(l.footerBaseline, 989);
    EXPECT_EQ(l.footerRule, 962);
    EXPECT_EQ(l.body, (PageRect{0, 40, 799, 959}));
}

TEST(PrintLayout, OneInchMarginsKeepEverythingAnInchInside) {
    const int ppi = 96;
    const PageRect page{0, 0, 816, 1056};  // US letter at 96 per inch
    const PageLayout l =
        LayOutPage(page, MarginsInDevice({1000, 1000, 1000, 1000}, ppi, ppi, false), 16);
    EXPECT_EQ(l.header.left, ppi);
    EXPECT_EQ(l.header.top, ppi);
    EXPECT_EQ(l.headerX, ppi + 5);
    // In numbers the body is 128 from the top, 719 at the right and 927 at the bottom; the 1 taken
    // off makes right and bottom the last position inside the margin.
    EXPECT_EQ(l.body, (PageRect{ppi, ppi + 32, 816 - ppi - 1, 1056 - ppi - 1 - 32}));
    EXPECT_EQ(l.footerBaseline, 1056 - ppi - 1 - 8);
}

TEST(PrintLayout, HeaderAndFooterTexts) {
    EXPECT_EQ(PrintHeaderText("/src/main.c", "12/17/26 04:10:00"),
              "/src/main.c - Printed on 12/17/26 04:10:00");
    EXPECT_EQ(PrintFooterText(3, "https://example.org"),
              "Page 3          Corvane 2      https://example.org");
}

// A component that fits a fixed number of characters on a page.
struct FixedPages {
    long perPage;
    std::vector<long> starts;  // the start of every page laid out
    // Follows the layout contract: takes a page's start and returns where the next one begins. The
    // result may pass the end of the text.
    long operator()(int, long start) {
        starts.push_back(start);
        return start + perPage;
    }
};

TEST(PrintLayout, PagesAreFoundInTurnUpToTheOneAsked) {
    PageStarts pages;
    pages.Begin(0, 250);
    FixedPages component{100, {}};
    // Captures by reference so that the starts are recorded in component itself and not in a copy.
    auto layOut = [&](int n, long start) { return component(n, start); };
    // Laying out page 1 ends at 100, short of 250, which already proves that page 2 exists; page 2
    // itself is not laid out yet.
    EXPECT_EQ(PaginateTo(pages, 2, layOut), Pagination::Exists);
    EXPECT_EQ(component.starts, (std::vector<long>{0}));
    // Goes on from page 2 at 100 and page 3 at 200. Page 3 would end at 300, past 250, so it is
    // the last and page 5 does not exist.
    EXPECT_EQ(PaginateTo(pages, 5, layOut), Pagination::BeyondEnd);
    EXPECT_EQ(component.starts, (std::vector<long>{0, 100, 200}));
    EXPECT_EQ(pages.LastPage(), 3);
    EXPECT_EQ(pages.StartOf(3), 200);
    EXPECT_EQ(PaginateTo(pages, 3, layOut), Pagination::Exists);
    EXPECT_EQ(component.starts.size(), 3u) << "known pages are not laid out again";
}

TEST(PrintLayout, TheRangeDecidesTheFirstPageAndTheLast) {
    struct Case {
        const char* name;
        long start, end, perPage;
        int lastPage;
        std::vector<long> starts;
    };
    // An empty range still gives one page. From 40 the pages start at 40 and 140, and 240 passes
    // the end at 190. Reaching 200 exactly also ends the print, with no empty third page.
    const Case cases[] = {
        {"empty document: one page", 0, 0, 100, 1, {0}},
        {"selection starts page 1", 40, 190, 100, 2, {40, 140}},
        {"text ending on a page edge", 0, 200, 100, 2, {0, 100}},
    };
    for (const Case& c : cases) {
        PageStarts pages;
        pages.Begin(c.start, c.end);
        FixedPages component{c.perPage, {}};
        EXPECT_EQ(PaginateTo(pages, 99, [&](int n, long s) { return component(n, s); }),
                  Pagination::BeyondEnd)
            << c.name;
        EXPECT_EQ(pages.LastPage(), c.lastPage) << c.name;
        EXPECT_EQ(component.starts, c.starts) << c.name;
    }
}

TEST(PrintLayout, APageThatTakesNothingStopsThePrint) {
    PageStarts pages;
    pages.Begin(0, 500);
    int laidOut = 0;
    // Margins so large that no line fits: the page ends where it began.
    auto nothingFits = [&](int, long start) {
        ++laidOut;
        return start;
    };
    // An end equal to the start would repeat the same page forever, so the search gives up after
    // one layout instead of trying for page 3.
    EXPECT_EQ(PaginateTo(pages, 3, nothingFits), Pagination::Stuck);
    EXPECT_EQ(laidOut, 1);
    EXPECT_EQ(pages.Record(1, 0), PageStarts::Outcome::Stuck);
    EXPECT_EQ(pages.KnownPages(), 1);
}

TEST(PrintLayout, RecordingAPageAgainAddsNoStart) {
    PageStarts pages;
    pages.Begin(0, 300);
    // Page 1 ending at 100 makes 100 the start of page 2, hence two known pages. Recording the
    // same end again must not add a third.
    EXPECT_EQ(pages.Record(1, 100), PageStarts::Outcome::More);
    EXPECT_EQ(pages.Record(1, 100), PageStarts::Outcome::More);
    EXPECT_EQ(pages.KnownPages(), 2);
    pages.Clear();
    EXPECT_EQ(pages.KnownPages(), 0);
    // -1 marks a page whose start is not known; 0 could not, being a valid start.
    EXPECT_EQ(pages.StartOf(1), -1);
}

}  // namespace
}  // namespace corvane
