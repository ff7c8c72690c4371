#pragma once
// The command line that runs Exuberant Ctags over a project's files for the
// class view: unsorted tags with the access and line fields, written to a tag
// file of the caller's choosing.
#include <filesystem>
#include <string>
#include <vector>

namespace corvane {

// Debian's plain "ctags" may be Universal Ctags, whose lines differ.
inline constexpr const char* kCtagsProgram = "ctags-exuberant";

// Every file name reaches ctags as one argument and as a file: names that
// ctags would read as an option ('-') or a list file ('@') get "./" in front;
// empty names are left out.
// The tag file must be absolute (throws std::invalid_argument otherwise), so
// that runs in different directories never share one.
std::string CtagsCommandLine(const std::vector<std::string>& files,
                             const std::filesystem::path& tagFile);

}  // namespace corvane
