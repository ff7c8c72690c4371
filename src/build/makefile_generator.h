#pragma once
// The generated Makefile of a project: GNU make rules for the core's cross
// toolchain, with one rule per source file whose prerequisites come from the
// compiler's dependency scan. Saving a project regenerates it.
#include <string>

#include "project/project.h"

namespace corvane {

struct MakefileText {
    std::string text;            // the whole file, or as far as it got
    std::string failureMessage;  // "" when the file is complete
    bool dependencyScanFailed = false;
};

// Composes the Makefile of a project whose folder is the current directory,
// running the dependency scans (parallel of them at a time, 0 = one per
// processor). Stops at an unusable library file or at the first source file,
// in list order, whose scan fails. Shows nothing and writes nothing.
MakefileText ComposeMakefile(const Project& project, unsigned parallel = 0);

// Writes the project's Makefile (its Makefile name, in the current
// directory, which must be the project's folder). When it cannot be created
// nothing happens. A failure is shown to the user and the file is left as
// far as it got; a failed dependency scan also marks the project modified so
// that the next save tries again.
void GenerateMakefile(Project& project);

// Makes every project save regenerate the Makefile through GenerateMakefile.
// Called once at start-up (GUI and headless alike).
void InstallMakefileGenerator();

}  // namespace corvane
