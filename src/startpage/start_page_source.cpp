/*
 * Keeps nothing between calls: the lists and the banner are asked of the store each time a page is
 * made, then handed to the builder.
 */
#include "startpage/start_page_source.h"

#include "shell/maker_addresses.h"
#include "shell/recent_lists.h"
#include "shell/settings_store.h"

namespace corvane {

StartPageBanner ReadStartPageBanner(SettingsStore& store) {
    return {ReadMakerAddresses(store).web,
            store.GetText(kSettingsSection, kBannerTextEntry, kDefaultBannerText)};
}

std::string GenerateStartPage(SettingsStore& store) {
    return BuildStartPage(ReadRecentFiles(store), ReadRecentSolutions(store),
                          ReadStartPageBanner(store));
}

}  // namespace corvane
