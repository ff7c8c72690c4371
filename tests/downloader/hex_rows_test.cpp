/*
 * Checks the functions behind the hex viewer without any window: how bytes become a row, how many
 * rows a file gets, and how the hex fields turn a number into text and back. The cases sit mostly
 * at the limits, such as short rows, offsets past the end and malformed fields.
 */
#include "downloader/hex_rows.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(HexRows, BytesShowAsHexAndPrintableCharacters) {
    // The values stand on both sides of the printable range. The zero byte shows as a dot and does
    // not end the row, because the length is passed separately.
    const unsigned char bytes[] = {0x1F, 0x20, 0x7E, 0x7F, 0x80, 'A', 0x00, 0xFF};
    const HexRow row = FormatHexRow(0x10, bytes, sizeof bytes);
    EXPECT_EQ(row.address, "0x00000010");
    const std::array<std::string, kBytesPerRow> hex{"1F", "20", "7E", "7F", "80", "41", "00", "FF"};
    EXPECT_EQ(row.hex, hex);  // the columns past a short row stay empty
    EXPECT_EQ(row.text, ". ~..A..");
}

TEST(HexRows, AddressesBeyondFourGigabytesKeepAllDigits) {
    // Eight digits are the least width, not a limit: a shorter address is padded and a longer one
    // grows to nine. With a length of 0 the null pointer is not read.
    EXPECT_EQ(FormatHexRow(0xABCDEF0, nullptr, 0).address, "0x0ABCDEF0");
    EXPECT_EQ(FormatHexRow(0x1'0000'0010, nullptr, 0).address, "0x100000010");
}

// The count is the smaller of the bytes left and the maximum, divided by 16 and rounded up: for
// 100 bytes and a maximum of 20 that is 2. An offset past the end has to be caught first, as 20 -
// 32 would wrap round in unsigned arithmetic.
TEST(HexRows, RowCountFollowsTheFileOffsetAndMaximum) {
    const struct {
        uint64_t size, offset, max, rows;
    } cases[] = {
        {0, 0, 4096, 0},    // an empty file
        {20, 0, 4096, 2},   // 16 bytes, then 4
        {20, 0, 0, 0},      // maximum 0
        {20, 16, 4096, 1},  // from the second row
        {20, 32, 4096, 0},  // offset past the end
        {100, 0, 20, 2},    // the last row may run past the maximum
        {1ull << 30, 0, 4096, 256},
        {1ull << 30, 0, 0xFFFFFFF0, (1ull << 30) / 16},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RowCount(c.size, c.offset, c.max), c.rows)
            << c.size << " " << c.offset << " " << c.max;
}

TEST(HexRows, HexFieldsHoldSevenDigitsAndAFixedZero) {
    EXPECT_EQ(HexFieldText(kOffsetPrefix, 0, true), "File Offset: 0x00000000");
    EXPECT_EQ(HexFieldText(kMaxLengthPrefix, 0x1000, false), "Max View Length : 0x00001000");
    EXPECT_EQ(HexFieldText(kMaxLengthPrefix, 0xABCDEF0, false), "Max View Length : 0x0abcdef0");
    // The lowest digit is dropped, so 0x1F becomes 0x10 and the offset falls on the start of a
    // row.
    EXPECT_EQ(HexFieldText(kOffsetPrefix, 0x1F, true), "File Offset: 0x00000010");
    // Digits may be in either case, but the prefix must match exactly. A malformed text gives no
    // value at all, which keeps it apart from a valid 0.
    const struct {
        const char* text;
        std::optional<uint32_t> value;
    } cases[] = {
        {"File Offset: 0x00000010", 0x10},
        {"File Offset: 0x0000001"
         "0",
         0x10},
        {"File Offset: 0xabcdef00", 0xABCDEF00},
        {"File Offset: 0xABCDEF00", 0xABCDEF00},
        {"File Offset: 0xFFFFFFF0", 0xFFFFFFF0},
        {"File Offset: 0x00000011", std::nullopt},  // the last digit is always 0
        {"File Offset: 0x0000g000", std::nullopt},
        {"File Offset: 0x0000000", std::nullopt},
        {"file offset: 0x00000000", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(HexFieldValue(kOffsetPrefix, c.text), c.value) << c.text;
}

}  // namespace
}  // namespace corvane
