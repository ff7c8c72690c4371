#include "shell/update_schedule.h"

namespace corvane {

bool IsUpdateCheckDue(const AppSettings& settings, const LocalDate& today) {
    return today.yearSince1900 != settings.lastUpdwatchYear ||
           today.dayOfYear > settings.lastUpdwatchDay + 28;
}

bool IsBannerFetchDue(const AppSettings& settings, const LocalDate& today) {
    return today.month != settings.lastCFMonth;
}

}  // namespace corvane
