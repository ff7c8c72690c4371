#include "shell/local_clock.h"

#include <ctime>

namespace corvane {

LocalDate SystemLocalDate() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year, local.tm_yday, local.tm_mon};
}

}  // namespace corvane
