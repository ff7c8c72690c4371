#include "shell/maker_addresses.h"

#include "shell/settings_store.h"

namespace corvane {

MakerAddresses ReadMakerAddresses(SettingsStore& store) {
    MakerAddresses addresses;
    addresses.web = store.GetText(kSettingsSection, kMakerWebAddressEntry, addresses.web);
    addresses.support = store.GetText(kSettingsSection, kSupportContactEntry, addresses.support);
    return addresses;
}

}  // namespace corvane
