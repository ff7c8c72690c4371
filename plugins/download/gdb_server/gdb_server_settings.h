#pragma once
// The GDB server mode's settings: their fields with defaults, and the
// checks that turn the user's texts into values.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host_services.h"

namespace flashwick {

// The download dialog: server address, .bin load address, reset command, core.
const std::vector<SettingField>& DownloadFields();

// The Read Target dialog: server address, start address and length; the
// length starts as the code memory of the remembered core.
std::vector<SettingField> ReadFields(const std::string& lengthFallback);

// Milliseconds every network step may take (a setting the dialog does not
// show; tests set it short).
int NetworkTimeoutMs(const flashwick_host* host);

// A number in C notation ("0x8000", "32768"); nothing for anything else.
std::optional<uint64_t> ParseNumber(const std::string& text);

// The server command of a reset command: "monitor system_reset" gives
// "system_reset", "" gives "" (no reset); nothing for a command that is no
// monitor command, which only a debugger could run.
std::optional<std::string> ResetMonitorCommand(const std::string& resetCommand);

// The size of the code memory at address 0 of a core; nothing for an
// unknown core.
std::optional<uint64_t> CoreCodeMemory(const std::string& core);

}  // namespace flashwick
