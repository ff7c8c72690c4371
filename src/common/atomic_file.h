#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace corvane {

// Writes bytes to path through a temporary file in the same folder that is
// renamed over the old file, so a failed or interrupted save leaves the
// previous file whole. Keeps the old file's permission bits. False on failure
// (nothing changed then).
bool WriteFileAtomically(const std::string& path, std::string_view bytes);

// The same for a file produced in pieces (no copy of the whole content is
// needed): produce hands every piece, in order, to the sink it is given. A
// false from the sink or from produce abandons the save.
using ByteSink = std::function<bool(std::string_view)>;
bool WriteFileAtomically(const std::string& path,
                         const std::function<bool(const ByteSink&)>& produce);

// Reads a whole file; false when it cannot be opened.
bool ReadWholeFile(const std::string& path, std::string& bytes);

}  // namespace corvane
