#pragma once
#include <string>
#include <string_view>

namespace corvane {

// Writes bytes to path through a temporary file in the same folder that is
// renamed over the old file, so a failed or interrupted save leaves the
// previous file whole. Keeps the old file's permission bits. False on failure
// (nothing changed then).
bool WriteFileAtomically(const std::string& path, std::string_view bytes);

// Reads a whole file; false when it cannot be opened.
bool ReadWholeFile(const std::string& path, std::string& bytes);

}  // namespace corvane
