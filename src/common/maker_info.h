#pragma once
// The maker's addresses that the IDE writes into its own files and messages.
#include <string>

namespace corvane {

// Web address on the header lines of project, solution and Makefile files.
inline constexpr const char* kMakerWebAddress = "https://www.orrinex.com";

// Address named at the end of the numbered internal error messages.
inline constexpr const char* kSupportContactAddress = "support@orrinex.com";

// What the user is shown (the Build pane's welcome line, the About dialog's
// links, the ends of the numbered error messages) comes from the settings,
// with the addresses above as defaults. Set once at start-up, before any
// worker runs; read from any thread after.
struct MakerAddresses {
    std::string web = kMakerWebAddress;
    std::string support = kSupportContactAddress;
};

const MakerAddresses& ShownMakerAddresses();
void SetShownMakerAddresses(MakerAddresses addresses);

}  // namespace corvane
