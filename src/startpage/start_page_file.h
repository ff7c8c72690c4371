#pragma once
// Where the start page and its banner picture live. The install folder is
// read-only once installed, so the page is written below the user's cache
// folder; the page is shown from the text just made, and this file is only
// its copy on disk.
#include <string>

namespace corvane {

// Below a root folder (ending in "/").
inline constexpr const char* kStartPageFileName = "StartPage/start.htm";

// This program's folder under the user's cache folder, ending in "/":
// $XDG_CACHE_HOME/Orrinex/Corvane R2/ (~/.cache without the variable).
std::string StartPageUserRoot();

// Replaces the page file below root, making its folder when missing. False
// when it could not be written (the old file, if any, stays as it was).
bool WriteStartPageFile(const std::string& root, const std::string& text);

// The banner picture shown with the page: the one below root when there is
// one (the banner worker stores each new one there), else the picture that
// came with the program.
std::string BannerPicturePath(const std::string& root, const std::string& installDir);

}  // namespace corvane
