#pragma once
// The File Explorer's "Properties" of a file or folder, as plain text.
#include <string>

namespace corvane {

// Name, kind, size, last change and permissions; or why they cannot be read.
std::string FilePropertiesText(const std::string& path);

}  // namespace corvane
