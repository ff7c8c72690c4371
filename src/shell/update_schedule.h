#pragma once
// When the background update check and banner fetch are due. Both are
// decided once, when the main frame is created, from the values read at
// start-up and the local date of that moment.
#include "shell/app_settings.h"
#include "shell/local_clock.h"

namespace corvane {

// Due in a new year, or more than 28 days after the last completed check.
bool IsUpdateCheckDue(const AppSettings& settings, const LocalDate& today);

// Due in every month other than the one of the last banner fetch.
bool IsBannerFetchDue(const AppSettings& settings, const LocalDate& today);

}  // namespace corvane
