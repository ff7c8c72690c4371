#pragma once
// The start page as the settings make it now: the two recent lists and the
// banner's link and text.
#include <string>

#include "startpage/start_page_builder.h"

namespace corvane {

class SettingsStore;

// Section "Settings": the banner picture's alternative text.
inline constexpr const char* kBannerTextEntry = "BannerText";
inline constexpr const char* kDefaultBannerText = "Orrinex";

// The maker's web page (as the user configured it) and the banner's text.
StartPageBanner ReadStartPageBanner(SettingsStore& store);

// The page for the recent files and solutions in the store.
std::string GenerateStartPage(SettingsStore& store);

}  // namespace corvane
