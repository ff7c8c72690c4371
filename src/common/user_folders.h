#pragma once
// The per-user folders of the desktop's base-directory rules: the one an
// XDG variable names, or the given folder below HOME when it is unset.
#include <string>

namespace corvane {

// E.g. UserBaseFolder("XDG_CACHE_HOME", ".cache"); never ends in "/".
std::string UserBaseFolder(const char* variable, const char* belowHome);

}  // namespace corvane
