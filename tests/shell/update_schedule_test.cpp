// When the update check and the banner fetch are due, from the stored values
// and an injected date.
#include "shell/update_schedule.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

const LocalDate kMarch10{126, 68, 2};

TEST(UpdateSchedule, FirstStartOnTenthOfMarchFetchesTheBannerButDoesNotCheck) {
    MemorySettingsStore store;
    AppSettings app;
    CEditorSettings editor;
    LoadSettings(store, kMarch10, "/opt/corvane/", app, editor);
    EXPECT_FALSE(IsUpdateCheckDue(app, kMarch10));
    EXPECT_TRUE(IsBannerFetchDue(app, kMarch10));
}

TEST(UpdateSchedule, UpdateCheckDueInANewYearOrAfterTwentyEightDays) {
    struct Case {
        int lastYear, lastDay;
        LocalDate today;
        bool due;
    };
    const Case cases[] = {
        {125, 364, {126, 0, 0}, true},    // 31 December to 1 January: a new year
        {125, 10, {126, 300, 10}, true},  // stored year is last year
        {126, 40, {126, 68, 2}, false},   // 28 days later: not yet
        {126, 39, {126, 68, 2}, true},    // 29 days later
        {126, 68, {126, 68, 2}, false},   // checked today
        {127, 10, {126, 68, 2}, true},    // a stored year ahead of the clock
    };
    for (const Case& c : cases) {
        AppSettings app;
        app.lastUpdwatchYear = c.lastYear;
        app.lastUpdwatchDay = c.lastDay;
        EXPECT_EQ(IsUpdateCheckDue(app, c.today), c.due)
            << "stored " << c.lastYear << "/" << c.lastDay << ", today " << c.today.yearSince1900
            << "/" << c.today.dayOfYear;
    }
}

TEST(UpdateSchedule, BannerDueOnlyInAnotherMonth) {
    AppSettings app;
    app.lastCFMonth = 2;
    EXPECT_FALSE(IsBannerFetchDue(app, {126, 68, 2}));
    EXPECT_TRUE(IsBannerFetchDue(app, {126, 100, 3}));
    // The same month of another year looks fetched already.
    EXPECT_FALSE(IsBannerFetchDue(app, {127, 68, 2}));
}

}  // namespace
}  // namespace corvane
