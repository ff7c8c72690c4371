#pragma once
// The names a project gives the Makefile: files, folders, the core, the
// target and the Makefile's own name. make and the shell of its recipes read them as they
// stand, so a name that either would take for syntax, an option or a file of
// options, or one that leads the build out of the project's folder or onto
// one of its files, is refused.
#include <string>

#include "project/project.h"

namespace corvane {

// Why the project's names cannot go into a Makefile, for the user; "" when
// they all can.
std::string MakefileNameProblem(const Project& project);

// Whether the Makefile name is a plain file name in the project's folder
// that names none of the project's own files.
std::string MakefileFileNameProblem(const Project& project);

}  // namespace corvane
