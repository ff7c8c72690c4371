#pragma once
// An image to program: the bytes it puts into the target, by address.
#include <cstdint>
#include <string>
#include <vector>

namespace flashwick {

// A run of bytes the image places at address.
struct Segment {
    uint64_t address = 0;
    std::vector<uint8_t> bytes;
};

struct Image {
    std::vector<Segment> segments;
    std::string error;  // why the file is no image; empty when it is one
    uint64_t TotalBytes() const;
};

// Reads the whole file; false with a reason when it is not a regular file
// (a FIFO would block for ever), cannot be read, or is larger than limit.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& error,
                   uint64_t limit);

// Reads an image by its kind: ".bin" (any case) is placed whole at
// binAddress, ".hex"/".ihx" is read by its Intel HEX records, anything
// else must be an ELF file and gives its loadable segments.
Image ReadImage(const std::string& path, uint64_t binAddress);

// The extension after the last "." of the file name, upper-cased; "" when
// there is none.
std::string UpperExtension(const std::string& path);

}  // namespace flashwick
