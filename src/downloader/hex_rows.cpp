#include "downloader/hex_rows.h"

#include <algorithm>
#include <cstdio>

namespace corvane {

HexRow FormatHexRow(uint64_t address, const unsigned char* bytes, size_t count) {
    HexRow row;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "0x%08llX", static_cast<unsigned long long>(address));
    row.address = buffer;
    for (size_t i = 0; i < count && i < kBytesPerRow; ++i) {
        std::snprintf(buffer, sizeof buffer, "%02X", bytes[i]);
        row.hex[i] = buffer;
        row.text += bytes[i] >= 0x20 && bytes[i] <= 0x7E ? static_cast<char>(bytes[i]) : '.';
    }
    return row;
}

uint64_t RowCount(uint64_t fileSize, uint64_t offset, uint64_t maxLength) {
    if (offset >= fileSize) return 0;
    const uint64_t shown = std::min(fileSize - offset, maxLength);
    return (shown + kBytesPerRow - 1) / kBytesPerRow;
}

std::string HexFieldText(const std::string& prefix, uint32_t value, bool upperCase) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, upperCase ? "%08X" : "%08x", value & ~0xFu);
    return prefix + buffer;
}

std::optional<uint32_t> HexFieldValue(const std::string& prefix, const std::string& text) {
    if (text.size() != prefix.size() + 8 || text.compare(0, prefix.size(), prefix) != 0 ||
        text.back() != '0')
        return std::nullopt;
    uint32_t value = 0;
    for (size_t i = prefix.size(); i < prefix.size() + 7; ++i) {
        const char c = text[i];
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit < 0) return std::nullopt;
        value = value * 16 + static_cast<uint32_t>(digit);
    }
    return value * 16;
}

}  // namespace corvane
