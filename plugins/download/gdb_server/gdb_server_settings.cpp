/*
 * Describes the two dialogs as ordered lists of fields and turns their text answers into numbers,
 * a monitor command or a core's code size. Callers index the answers by position, so the field
 * order must not change alone. The parsers return nothing for text they reject, and the caller
 * words the message.
 */
#include "gdb_server_settings.h"

#include <cerrno>
#include <cstdlib>

namespace flashwick {

namespace {
struct CoreMemory {
    const char* core;
    uint64_t codeBytes;
};
// Code memory at 0 of the Tessel cores' boards, in the order lists offer them.
constexpr CoreMemory kCores[] = {
    {"kestrel", 256 * 1024},
    {"merlin", 256 * 1024},
    {"osprey", 4 * 1024 * 1024},
    {"condor", 4 * 1024 * 1024},
};
constexpr int kDefaultTimeoutMs = 5000;
}  // namespace

// Plan reads answers 0 to 3, ReadFields reuses entry 0 and ReadTarget takes the fallback of entry
// 3. The core names in the label repeat kCores by hand.
const std::vector<SettingField>& DownloadFields() {
    static const std::vector<SettingField> fields = {
        {"server", "Server address (host:port)", "127.0.0.1:3333"},
        {"bin_address", "Load address of .bin images", "0x00000000"},
        {"reset_command", "Reset command (empty: no reset)", "monitor system_reset"},
        {"core", "Core (kestrel, merlin, osprey, condor)", "kestrel"},
    };
    return fields;
}

std::vector<SettingField> ReadFields(const std::string& lengthFallback) {
    return {
        DownloadFields()[0],
        {"read_address", "Start address", "0x00000000"},
        {"read_length", "Length in bytes", lengthFallback},
    };
}

int NetworkTimeoutMs(const flashwick_host* host) {
    auto value = ParseNumber(Setting(host, "network_timeout_ms", ""));
    // Accepts 1 to 599999 ms; unset, unreadable or other values give 5000.
    return value && *value > 0 && *value < 600000 ? static_cast<int>(*value) : kDefaultTimeoutMs;
}

std::optional<uint64_t> ParseNumber(const std::string& text) {
    // strtoull would skip leading blanks and wrap "-1" to a huge value. Its base 0 reads "0x10" as
    // 16 and "010" as octal 8.
    if (text.empty() || text.find_first_of("+- \t") != std::string::npos) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    unsigned long long value = strtoull(text.c_str(), &end, 0);
    if (errno != 0 || *end != '\0') return std::nullopt;
    return value;
}

std::optional<std::string> ResetMonitorCommand(const std::string& resetCommand) {
    size_t first = resetCommand.find_first_not_of(" \t");
    if (first == std::string::npos) return std::string();
    const std::string monitor = "monitor ";
    if (resetCommand.compare(first, monitor.size(), monitor) != 0) return std::nullopt;
    // "  monitor system_reset " has first 2, start 10 and last 21, so 12 characters are taken:
    // "system_reset".
    size_t start = resetCommand.find_first_not_of(" \t", first + monitor.size());
    if (start == std::string::npos) return std::nullopt;
    size_t last = resetCommand.find_last_not_of(" \t");
    return resetCommand.substr(start, last + 1 - start);
}

std::optional<uint64_t> CoreCodeMemory(const std::string& core) {
    for (const auto& entry : kCores)
        if (core == entry.core) return entry.codeBytes;
    return std::nullopt;
}

}  // namespace flashwick
