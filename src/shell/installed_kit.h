#pragma once
// The toolchain kit an installation carries beside its program folder
// (PREFIX/toolchain beside PREFIX/bin, as build/toolchain beside build/bin).
// A program started from a desktop launcher gets the system's search path,
// without the kit; the program puts the kit first for itself and every tool
// it starts.
#include <string>

namespace corvane {

// The directory of the running executable, ending in "/"; "" when unknown.
// Each program finds what it ships (plug-ins, pictures, the kit) from here.
std::string FindInstallDirectory();

// The kit's bin folder beside the install directory (which ends in "/"),
// or "" when there is none.
std::string KitBesideInstallDirectory(const std::string& installDir);

// The search path with kitBin first, unless it already is one of its
// entries (then the path is returned unchanged).
std::string PathWithKitFirst(const std::string& path, const std::string& kitBin);

}  // namespace corvane
