#include "shell/update_workers.h"

#include "common/maker_info.h"
#include "shell/banner_library.h"
#include "shell/update_library.h"
#include "shell/update_schedule.h"

namespace corvane {

std::string ProductPageUrl(SettingsStore& store) {
    std::string url = store.GetText(kSettingsSection, kProductPageUrlEntry, "");
    return url.empty() ? kMakerWebAddress : url;
}

std::thread StartUpdateCheckIfDue(const AppSettings& settings, const LocalDate& today,
                                  SettingsStore& store, UiBridge& bridge) {
    if (!IsUpdateCheckDue(settings, today)) return {};
    std::string url = store.GetText(kSettingsSection, kUpdateCheckUrlEntry, "");
    return std::thread([url, &bridge] { RunUpdateCheck(url, FetchOptions{}, bridge); });
}

std::thread StartBannerFetchIfDue(const AppSettings& settings, const LocalDate& today,
                                  const std::string& bannerRoot, SettingsStore& store,
                                  UiBridge& bridge) {
    if (!IsBannerFetchDue(settings, today)) return {};
    std::string url = store.GetText(kSettingsSection, kBannerUrlEntry, "");
    return std::thread(
        [url, bannerRoot, &bridge] { RunBannerFetch(url, bannerRoot, FetchOptions{}, bridge); });
}

void RunUpdateCheck(const std::string& url, const FetchOptions& options, UiBridge& bridge) {
    CUpdwatchApp library(url, options);
    int newest = library.Check(kProgramVersion);
    if (newest > kProgramVersion) bridge.SendAndWait(kMsgVersionUp, newest, 0);
}

void RunBannerFetch(const std::string& url, std::string bannerRoot, const FetchOptions& options,
                    UiBridge& bridge) {
    CAdfeedApp library(url, options);
    if (library.GetData(bannerRoot) != 0) bridge.SendAndWait(kMsgAdfeed, 1, 0);
}

intptr_t HandleVersionUp(int newest, const AppSettings& settings, SettingsStore& store,
                         const LocalClock& clock, const NewVersionPrompt& prompt) {
    if (settings.donotAlarmVersion >= newest) return 1;
    if (prompt(newest)) SaveDonotAlarmVersion(store, newest);
    SaveUpdateCheckDate(store, clock());
    return 1;
}

intptr_t HandleAdfeed(SettingsStore& store, const LocalClock& clock) {
    SaveBannerMonth(store, clock());
    return 1;
}

}  // namespace corvane
