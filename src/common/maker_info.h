#pragma once
// The maker's addresses that the IDE writes into its own files and messages.

namespace corvane {

// Web address on the header lines of project, solution and Makefile files.
inline constexpr const char* kMakerWebAddress = "https://www.orrinex.com";

// Address named at the end of the numbered internal error messages.
inline constexpr const char* kSupportContactAddress = "support@orrinex.com";

}  // namespace corvane
