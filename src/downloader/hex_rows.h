#pragma once
// The rows of the binary viewer: 16 bytes each, shown as an address, the
// byte values and their printable characters.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace corvane {

inline constexpr int kBytesPerRow = 16;
inline constexpr uint32_t kDefaultMaxViewLength = 4096;

struct HexRow {
    std::string address;                        // "0x%08X"
    std::array<std::string, kBytesPerRow> hex;  // "%02X", "" beyond a short row
    std::string text;                           // printable bytes, "." for the others
};

HexRow FormatHexRow(uint64_t address, const unsigned char* bytes, size_t count);

// Rows shown for a file of fileSize bytes from offset, showing at most
// maxLength bytes (the last row may run up to 15 bytes beyond).
uint64_t RowCount(uint64_t fileSize, uint64_t offset, uint64_t maxLength);

// The hex fields of the "File Offset" and "Max View Length" boxes: a fixed
// prefix, seven editable hex digits and a fixed final "0".
inline constexpr const char* kOffsetPrefix = "File Offset: 0x";
inline constexpr const char* kMaxLengthPrefix = "Max View Length : 0x";
std::string HexFieldText(const std::string& prefix, uint32_t value, bool upperCase);
// The value of a field's seven digits followed by "0"; nothing when the
// text does not have the field's form.
std::optional<uint32_t> HexFieldValue(const std::string& prefix, const std::string& text);

}  // namespace corvane
