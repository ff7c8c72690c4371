#pragma once
// The SVG texts of the product's drawn pictures (src/shell/ui/art), built
// into the program.
#include <vector>

namespace corvane {

struct ArtFile {
    const char* name;  // the file's name without ".svg"
    const char* svg;
};

const std::vector<ArtFile>& ArtFiles();

}  // namespace corvane
