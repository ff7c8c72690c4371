#pragma once
// The update-check and banner workers that the main frame starts once, when
// they are due, and the handlers of the messages they send. The servers are
// named in section "Settings" of the store; without them no worker touches
// the network and no message is ever sent.
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

#include "common/ui_bridge.h"
#include "shell/app_settings.h"
#include "shell/local_clock.h"
#include "shell/settings_store.h"
#include "shell/update_fetch.h"

namespace corvane {

// Section "Settings": https addresses of the version answer and the banner
// picture (missing or empty: no check, no fetch), and the product page that
// the "Information" dialog links to.
inline constexpr const char* kUpdateCheckUrlEntry = "UpdateCheckUrl";
inline constexpr const char* kBannerUrlEntry = "BannerUrl";
inline constexpr const char* kProductPageUrlEntry = "ProductPageUrl";

// The product page, the maker's web address when none is stored.
std::string ProductPageUrl(SettingsStore& store);

// Start the worker when it is due and return it (an empty thread when not
// due). The store is read here, on the main thread; the worker itself only
// calls its library and sends its message through bridge, which must
// outlive it. The frame does not wait for either worker: it detaches them.
// bannerRoot is the folder (ending in "/") below which the banner is kept.
std::thread StartUpdateCheckIfDue(const AppSettings& settings, const LocalDate& today,
                                  SettingsStore& store, UiBridge& bridge);
std::thread StartBannerFetchIfDue(const AppSettings& settings, const LocalDate& today,
                                  const std::string& bannerRoot, SettingsStore& store,
                                  UiBridge& bridge);

// The workers' bodies: one library call, and "Corvane-VersionUp" with the
// newest version only when it is above the program's, "Corvane-Adfeed" with
// 1 only when a banner was stored.
void RunUpdateCheck(const std::string& url, const FetchOptions& options, UiBridge& bridge);
void RunBannerFetch(const std::string& url, std::string bannerRoot, const FetchOptions& options,
                    UiBridge& bridge);

// Shows the "Information" dialog about a new version; true when the user
// ticked "Do not alarm this version".
using NewVersionPrompt = std::function<bool(int newest)>;

// "Corvane-VersionUp": a version up to the declined one (as read at
// start-up) is passed over with nothing stored, so the check stays due.
// Otherwise the user is told, a declined version is stored, and the date of
// this completed check is stored. Returns 1.
intptr_t HandleVersionUp(int newest, const AppSettings& settings, SettingsStore& store,
                         const LocalClock& clock, const NewVersionPrompt& prompt);

// "Corvane-Adfeed": the banner of this month is there. Returns 1.
intptr_t HandleAdfeed(SettingsStore& store, const LocalClock& clock);

}  // namespace corvane
