#pragma once
// The generated Makefile of a project: GNU make rules for the core's cross
// toolchain, with one rule per source file whose prerequisites come from the
// compiler's dependency scan. Saving a project regenerates it, and so does
// every build whose Makefile no longer matches the project or its files.
//
// A scan is run again only for a file that is newer than the Makefile, or
// one of whose listed prerequisites is newer or gone, or whose scan would be
// run with other options; the other scans are taken over from the Makefile
// itself, so the text is the same as a complete scan would give.
#include <string>

#include "builder/dependency_scan.h"
#include "builder/previous_makefile.h"
#include "project/project.h"

namespace corvane {

struct MakefileText {
    std::string text;            // the whole file, or as far as it got
    std::string failureMessage;  // "" when the file is complete
    bool scanFailed = false;     // it stopped at a source whose scan failed
};

// Composes the Makefile of a project, running the dependency scans in the
// project's folder (parallel of them at a time, 0 = one per processor) for
// every C or C++ source that previous cannot vouch for (none: all of them).
// Stops at an unusable library file, at two sources that would make the
// same object file, or at the first source, in list order, whose scan
// fails, or once stop (when given) is set. Shows nothing and writes nothing.
MakefileText ComposeMakefile(const Project& project, const PreviousMakefile* previous = nullptr,
                             unsigned parallel = 0, const ScanStop* stop = nullptr);

// Writes the project's Makefile (its Makefile name, in the project's
// folder). On failure the user is told, the previous Makefile stays as it
// was and ProjectModified is set, so the next save or build tries again.
// Setting stop (when given) from another thread ends the scans and makes
// this fail the same way.
MakefileResult GenerateMakefile(Project& project,
                                DependencyRescan rescan = DependencyRescan::Changed,
                                const ScanStop* stop = nullptr);

// Whether the project's Makefile is exactly what generating it now would
// write: same text, and no source, listed header or scanned prerequisite
// newer than the Makefile or gone. Runs no scan.
bool IsMakefileCurrent(const Project& project);

// Whether the project's Makefile, though perhaps with outdated dependency
// rules, was made for the project as it is now: the same text up to the
// source rules, and a rule for every C and C++ source.
bool MakefileFitsProject(const Project& project);

// The full path of the project's Makefile.
std::string MakefilePath(const Project& project);

// Makes every project save regenerate the Makefile through GenerateMakefile
// (with stop, when given, which must then outlive the installation).
// Called once at start-up (GUI and headless alike). Returns the generator
// that was installed before.
MakefileGeneratorHook InstallMakefileGenerator(const ScanStop* stop = nullptr);

}  // namespace corvane
