// Reading Intel HEX records: addresses from the extended address records,
// joined runs, and every malformed file refused with the line at fault.
// (Files the real objcopy writes are read in the GDB server e2e tests.)
#include "intel_hex.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace flashwick {
namespace {

// One record line with its checksum computed.
std::string Record(int type, unsigned offset, const std::vector<uint8_t>& data) {
    // These four bytes are the record header in file order: data count, offset high byte, offset
    // low byte, type. The offset is 16 bits, so higher address bits have to come from a type 2 or
    // type 4 record.
    std::vector<uint8_t> bytes = {static_cast<uint8_t>(data.size()),
                                  static_cast<uint8_t>(offset >> 8), static_cast<uint8_t>(offset),
                                  static_cast<uint8_t>(type)};
    bytes.insert(bytes.end(), data.begin(), data.end());
    uint8_t sum = 0;
    std::string line = ":";
    for (uint8_t b : bytes) {
        char hex[3];
        snprintf(hex, sizeof hex, "%02X", b);
        line += hex;
        sum = static_cast<uint8_t>(sum + b);
    }
    char hex[3];
    // The checksum is the two's complement of the byte sum, so the whole record adds up to zero
    // modulo 256. Record(0, 0, {7}) sums to 01 + 07 = 08 and ends in F8, giving ":0100000007F8".
    snprintf(hex, sizeof hex, "%02X", static_cast<uint8_t>(-sum));
    return line + hex + "\n";
}

// Comes out as ":00000001FF": no data, type 1, and FF to cancel the sum of 1.
const std::string kEnd = Record(1, 0, {});

TEST(IntelHex, PlacesDataByTheExtendedAddressRecords) {
    // Type 4 supplies the upper 16 bits: 0x0800 << 16 plus 0x10 is 0x08000010. The record at 0x12
    // starts where the two bytes at 0x10 end, so it joins that segment. Type 2 then replaces the
    // base with 0x1000 << 4, and offset 4 lands at 0x10004. The type 5 record must be accepted
    // without adding a segment.
    std::string text = Record(4, 0, {0x08, 0x00}) + Record(0, 0x10, {1, 2}) + Record(0, 0x12, {3}) +
                       Record(2, 0, {0x10, 0x00}) + Record(0, 0x4, {9}) +
                       Record(5, 0, {0, 0, 0, 0x41}) + kEnd;
    Image image = ReadIntelHex(text);
    ASSERT_EQ(image.error, "");
    ASSERT_EQ(image.segments.size(), 2u);
    EXPECT_EQ(image.segments[0].address, 0x08000010u);
    EXPECT_EQ(image.segments[0].bytes, (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(image.segments[1].address, 0x10004u);
    EXPECT_EQ(image.segments[1].bytes, (std::vector<uint8_t>{9}));
}

TEST(IntelHex, TakesWindowsLineEndsAndLowerCaseDigits) {
    std::string line = Record(0, 0x20, {0xab, 0xcd});
    for (char& c : line) c = static_cast<char>(tolower(c));
    // The carriage return goes in front of the newline that Record already wrote. The extra line
    // end added in the next statement makes a blank line, which must be skipped too.
    line.insert(line.size() - 1, "\r");
    Image image = ReadIntelHex(line + "\r\n" + kEnd);
    ASSERT_EQ(image.error, "");
    ASSERT_EQ(image.segments.size(), 1u);
    EXPECT_EQ(image.segments[0].bytes, (std::vector<uint8_t>{0xab, 0xcd}));
}

TEST(IntelHex, IgnoresWhatFollowsTheEndRecord) {
    Image image = ReadIntelHex(Record(0, 0, {7}) + kEnd + "garbage\n");
    EXPECT_EQ(image.error, "");
    EXPECT_EQ(image.TotalBytes(), 1u);
}

TEST(IntelHex, RefusesMalformedFilesNamingTheLine) {
    std::string good = Record(0, 0, {1, 2, 3});
    std::string badSum = good;
    // The last character is the newline, so size - 2 is the final checksum digit. Here F7 becomes
    // F0, which is still valid hex, so the sum alone is at fault.
    badSum[badSum.size() - 2] = badSum[badSum.size() - 2] == '0' ? '1' : '0';
    // Each text has one fault. ":0500000001FA" has a correct checksum but promises five data bytes
    // and holds one. A missing end record is reported without a line number, as for the empty
    // file.
    struct Case {
        const char* what;
        std::string text;
        std::string error;
    } cases[] = {
        {"wrong checksum", good + badSum + kEnd, "line 2 has a wrong checksum"},
        {"no colon", good + good.substr(1) + kEnd, "line 2 is not an Intel HEX record"},
        {"not hex", ":0100000G00FF\n" + kEnd, "line 1 is not an Intel HEX record"},
        {"odd digits", ":010000000\n" + kEnd, "line 1 is not an Intel HEX record"},
        {"count too large", ":0500000001FA\n" + kEnd, "line 1 is not an Intel HEX record"},
        {"short address record", Record(4, 0, {1}) + kEnd,
         "line 1 has an address record of the wrong length"},
        {"unknown type", Record(7, 0, {}) + kEnd, "line 1 has an unknown record type"},
        {"no end record", good, "the file ends without an end-of-file record"},
        {"empty file", "", "the file ends without an end-of-file record"},
    };
    for (const auto& c : cases) {
        Image image = ReadIntelHex(c.text);
        EXPECT_EQ(image.error, c.error) << c.what;
    }
}

}  // namespace
}  // namespace flashwick
