#include "intel_hex.h"

#include "hex_digit.h"

#include <optional>
#include <vector>

namespace flashwick {

namespace {

// The bytes of one record line after its ":"; nothing when a character is
// not a hex digit or the count is odd.
std::optional<std::vector<uint8_t>> RecordBytes(const std::string& line) {
    if ((line.size() - 1) % 2 != 0) return std::nullopt;
    std::vector<uint8_t> bytes;
    for (size_t i = 1; i + 1 < line.size(); i += 2) {
        const int high = HexDigitValue(line[i]);
        const int low = HexDigitValue(line[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes.push_back(static_cast<uint8_t>(high << 4 | low));
    }
    return bytes;
}

void AddData(Image& image, uint64_t address, const uint8_t* data, size_t count) {
    if (count == 0) return;
    if (!image.segments.empty()) {
        Segment& last = image.segments.back();
        if (last.address + last.bytes.size() == address) {
            last.bytes.insert(last.bytes.end(), data, data + count);
            return;
        }
    }
    image.segments.push_back({address, std::vector<uint8_t>(data, data + count)});
}

}  // namespace

Image ReadIntelHex(const std::string& text) {
    Image image;
    uint64_t base = 0;
    size_t lineNumber = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::string where = "line " + std::to_string(lineNumber);
        auto bytes = line[0] == ':' ? RecordBytes(line) : std::nullopt;
        if (!bytes || bytes->size() < 5 || bytes->size() != 5u + (*bytes)[0]) {
            image.error = where + " is not an Intel HEX record";
            return image;
        }
        uint8_t sum = 0;
        for (uint8_t b : *bytes) sum = static_cast<uint8_t>(sum + b);
        if (sum != 0) {
            image.error = where + " has a wrong checksum";
            return image;
        }
        const uint8_t* data = bytes->data() + 4;
        size_t count = (*bytes)[0];
        uint32_t offset = (*bytes)[1] << 8 | (*bytes)[2];
        switch ((*bytes)[3]) {
            case 0x00:
                AddData(image, base + offset, data, count);
                break;
            case 0x01:
                return image;
            case 0x02:
            case 0x04:
                if (count != 2) {
                    image.error = where + " has an address record of the wrong length";
                    return image;
                }
                base = static_cast<uint64_t>(data[0] << 8 | data[1]) << ((*bytes)[3] == 2 ? 4 : 16);
                break;
            case 0x03:
            case 0x05:
                break;  // a start address: the reset after the download decides where to run
            default:
                image.error = where + " has an unknown record type";
                return image;
        }
    }
    image.error = "the file ends without an end-of-file record";
    return image;
}

}  // namespace flashwick
