#pragma once
// Intel HEX files: data records placed by the extended segment and linear
// address records, each line's checksum checked, ended by an end-of-file
// record.
#include <string>

#include "image_file.h"

namespace flashwick {

// The data of the records; consecutive addresses join into one segment.
// A wrong checksum, a malformed line or a missing end record makes an
// error naming the line.
Image ReadIntelHex(const std::string& text);

}  // namespace flashwick
