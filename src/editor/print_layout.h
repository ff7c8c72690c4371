#pragma once
// The printed page of a source window apart from any device: margins turned
// into device units, the header and footer bands around the body, their
// texts, and the page starts found while the pages are laid out.
#include <functional>
#include <string>
#include <vector>

namespace corvane {

// Page margins as the user enters them: thousandths of an inch, or
// hundredths of a millimetre where the locale measures in metric units.
struct PrintMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const PrintMargins&) const = default;
};

struct PageRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const PageRect&) const = default;
};

// Whether the user's locale (LC_MEASUREMENT) measures in metric units.
bool LocaleIsMetric();

// One margin unit: thousandths of an inch, or hundredths of a millimetre.
int MarginUnitsPerInch(bool metric);

// A margin as the page-setup dialog shows it: millimetres with two decimals
// or inches with three.
std::string MarginText(int units, bool metric);
// The margin entered as text (either decimal sign), in margin units; false
// for anything but a number from 0 to 100 inches.
bool ParseMarginText(const std::string& text, bool metric, int& units);

// The margins in device units at the given pixels per inch (horizontal for
// left and right, vertical for top and bottom).
PageRect MarginsInDevice(const PrintMargins& margins, int ppiX, int ppiY, bool metric);

// Where the header, the footer and the body go on a page.
struct PageLayout {
    PageRect header;  // the header's band; its text is clipped to it
    int headerX = 0;
    int headerBaseline = 0;
    int headerRule = 0;  // y of the line under the header
    int footerX = 0;
    int footerBaseline = 0;
    int footerRule = 0;  // y of the line over the footer
    PageRect body;       // what the component fills
};

// The page's layout: the page shrunk by the margins (the right and bottom
// edges one pixel inside), a header band of twice the text height at the
// top, a footer band of the same height at the bottom.
PageLayout LayOutPage(const PageRect& page, const PageRect& margins, int textHeight);

std::string PrintHeaderText(const std::string& path, const std::string& printedAt);
std::string PrintFooterText(int page, const std::string& webAddress);

// The document positions at which the pages of one print begin, found as
// the pages are laid out; entry n - 1 belongs to page n.
class PageStarts {
  public:
    enum class Outcome {
        More,   // the next page starts where this one ended
        Last,   // this page reaches the end of the range
        Stuck,  // nothing of the range fits on the page
    };

    // A print of the text from start to end.
    void Begin(long start, long end);
    void Clear();

    long RangeEnd() const { return end_; }
    int KnownPages() const { return static_cast<int>(starts_.size()); }
    // 0 until the last page is known.
    int LastPage() const { return last_; }
    // -1 for a page not known (yet).
    long StartOf(int page) const;

    // Page `page` was laid out and its text ended before `next`.
    Outcome Record(int page, long next);

  private:
    std::vector<long> starts_;
    long end_ = 0;
    int last_ = 0;
};

// Lays out the pages not yet known, in turn, until page `page` is known or
// the range ends; layOut(page, start) returns where the page's text ends.
// Stuck when a page takes nothing of the range; else whether `page` exists.
enum class Pagination { Exists, BeyondEnd, Stuck };
Pagination PaginateTo(PageStarts& starts, int page,
                      const std::function<long(int page, long start)>& layOut);

}  // namespace corvane
