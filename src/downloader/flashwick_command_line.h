#pragma once
// The downloader's command line: flashwick2 [--] [FILE].
#include <optional>
#include <string>
#include <vector>

namespace corvane {

struct FlashwickCommandLine {
    std::string file;  // "" when none is named
    bool version = false;
};

inline constexpr const char* kFlashwickUsage = "usage: flashwick2 [--version] [--] [FILE]";
inline constexpr const char* kFlashwickVersionText = "Flashwick Version 2.02";

// Nothing (and error set) for an unknown option or more than one file. A
// file whose name starts with "-" is given after "--".
std::optional<FlashwickCommandLine> ParseFlashwickCommandLine(const std::vector<std::string>& args,
                                                              std::string& error);

}  // namespace corvane
