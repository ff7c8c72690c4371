#pragma once
// The download modes: the plug-in libraries in "SBin" beside the program.
#include <string>
#include <vector>

namespace corvane {

inline constexpr const char* kNotSelected = "Not selected";

// The folder of the modes for a program folder that ends in "/".
std::string ModeFolder(const std::string& programFolder);

// The libraries of the folder and of every folder below it, in the order of
// the directory scan (subfolders first), each named by its path relative to
// the folder.
std::vector<std::string> ScanModeNames(const std::string& modeFolder);

// The full path of a mode named as ScanModeNames names it.
std::string ModePath(const std::string& modeFolder, const std::string& name);

// The entry to select at start-up: 1 + the index of the name equal to
// lastMode (exact, case-sensitive), or 0 ("Not selected") when none is.
size_t StoredModeEntry(const std::vector<std::string>& names, const std::string& lastMode);

}  // namespace corvane
