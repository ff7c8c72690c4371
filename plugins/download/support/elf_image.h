#pragma once
// The loadable segments of a 32-bit little-endian ELF file, placed at their
// load (physical) addresses as a debugger's "load" places them.
#include <cstdint>
#include <vector>

#include "image_file.h"

namespace flashwick {

// The file bytes of every PT_LOAD program header with file bytes; an error
// when the file is no such ELF file or a header points outside it.
Image ReadElfImage(const std::vector<uint8_t>& file);

}  // namespace flashwick
