#include "editor/print_layout.h"

#include <langinfo.h>

#include <charconv>
#include <cmath>
#include <cstdio>

namespace corvane {

bool LocaleIsMetric() {
    // glibc: 1 metric, 2 US customary.
    const char* system = nl_langinfo(_NL_MEASUREMENT_MEASUREMENT);
    return system && system[0] != 2;
}

int MarginUnitsPerInch(bool metric) {
    return metric ? 2540 : 1000;
}

std::string MarginText(int units, bool metric) {
    char text[32];
    std::snprintf(text, sizeof text, metric ? "%.2f" : "%.3f", units / (metric ? 100.0 : 1000.0));
    return text;
}

bool ParseMarginText(const std::string& text, bool metric, int& units) {
    std::string number = text;
    for (char& c : number)
        if (c == ',') c = '.';
    const size_t first = number.find_first_not_of(' ');
    const size_t last = number.find_last_not_of(' ');
    if (first == std::string::npos) return false;
    double value = 0;
    const char* begin = number.data() + first;
    const char* end = number.data() + last + 1;
    const auto [stop, error] = std::from_chars(begin, end, value);
    const double perInch = metric ? 25.4 : 1.0;
    if (error != std::errc() || stop != end || !(value >= 0) || value > 100 * perInch) return false;
    units = static_cast<int>(std::lround(value * (metric ? 100 : 1000)));
    return true;
}

PageRect MarginsInDevice(const PrintMargins& m, int ppiX, int ppiY, bool metric) {
    const long per = MarginUnitsPerInch(metric);
    auto scale = [per](int margin, int ppi) { return static_cast<int>(long{margin} * ppi / per); };
    return {scale(m.left, ppiX), scale(m.top, ppiY), scale(m.right, ppiX), scale(m.bottom, ppiY)};
}

PageLayout LayOutPage(const PageRect& page, const PageRect& margins, int h) {
    PageLayout layout;
    PageRect text{page.left + margins.left, page.top + margins.top, page.right - margins.right - 1,
                  page.bottom - margins.bottom - 1};
    layout.header = {text.left, text.top, text.right, text.top + 2 * h};
    layout.headerX = text.left + 5;
    layout.headerBaseline = text.top + h / 2 + h;
    layout.headerRule = text.top + 2 * h - 3;
    layout.footerX = text.left + 5;
    layout.footerBaseline = text.bottom - h / 2;
    layout.footerRule = text.bottom - 2 * h + 3;
    text.top += 2 * h;
    text.bottom -= 2 * h;
    layout.body = text;
    return layout;
}

std::string PrintHeaderText(const std::string& path, const std::string& printedAt) {
    return path + " - Printed on " + printedAt;
}

std::string PrintFooterText(int page, const std::string& webAddress) {
    return "Page " + std::to_string(page) + "          Corvane 2      " + webAddress;
}

void PageStarts::Begin(long start, long end) {
    starts_.assign(1, start);
    end_ = end;
    last_ = 0;
}

void PageStarts::Clear() {
    starts_.clear();
    end_ = 0;
    last_ = 0;
}

long PageStarts::StartOf(int page) const {
    return page >= 1 && page <= KnownPages() ? starts_[page - 1] : -1;
}

PageStarts::Outcome PageStarts::Record(int page, long next) {
    if (next >= end_) {
        last_ = page;
        return Outcome::Last;
    }
    // A page that ends where it began would be printed again and again.
    if (next <= StartOf(page)) return Outcome::Stuck;
    if (page == KnownPages()) starts_.push_back(next);
    return Outcome::More;
}

Pagination PaginateTo(PageStarts& starts, int page,
                      const std::function<long(int page, long start)>& layOut) {
    while (starts.KnownPages() < page && starts.LastPage() == 0) {
        const int n = starts.KnownPages();
        if (starts.Record(n, layOut(n, starts.StartOf(n))) == PageStarts::Outcome::Stuck)
            return Pagination::Stuck;
    }
    return page >= 1 && page <= starts.KnownPages() ? Pagination::Exists : Pagination::BeyondEnd;
}

}  // namespace corvane
