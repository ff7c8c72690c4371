#pragma once
// The maker's web address and support contact as the user configured them
// (section "Settings"), with today's addresses where nothing is set.
#include "common/maker_info.h"

namespace corvane {

class SettingsStore;

inline constexpr char kMakerWebAddressEntry[] = "MakerWebAddress";
inline constexpr char kSupportContactEntry[] = "SupportContactAddress";

MakerAddresses ReadMakerAddresses(SettingsStore& store);

}  // namespace corvane
