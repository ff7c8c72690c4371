#pragma once
// The local date as the settings and the background workers use it. Tests
// inject a fixed date.
#include <functional>

namespace corvane {

struct LocalDate {
    int yearSince1900 = 0;
    int dayOfYear = 0;  // 0 = 1 January
    int month = 0;      // 0 = January
};

using LocalClock = std::function<LocalDate()>;

LocalDate SystemLocalDate();

}  // namespace corvane
