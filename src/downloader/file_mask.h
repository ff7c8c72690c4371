#pragma once
// The File Explorer's file masks: "*.*" means every file (an ELF image has
// no extension), and masks ignore case.
#include <string>

namespace corvane {

// The filter for the toolkit's directory tree, whose pattern match is
// case-sensitive: the mask's spellings in every letter case, joined by ";"
// (only the lower- and upper-case spellings when there would be too many).
std::string DirTreeFilter(const std::string& mask);

}  // namespace corvane
