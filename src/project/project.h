#pragma once
// One buildable unit: its options, file lists, breakpoints and debugger
// script, stored in "<name>.epj" in the project's own folder.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "debugger/breakpoint_list.h"

namespace corvane {

// Which dependency scans a Makefile regeneration runs: only those of files
// changed since the Makefile was written, or all of them afresh.
enum class DependencyRescan { Changed, All };

// What became of a Makefile regeneration: written; not written because a
// source's dependency scan failed (the source does not preprocess); or not
// written for any other reason (the project cannot be turned into one, or
// the file cannot be written).
enum class MakefileResult { Written, ScanFailed, NotMade };

struct SourceFileEntry {
    std::string name;  // relative to the project directory ("/" separators) or a full path
    bool useDefaultOptions = true;  // compile with the project's general and language flags
    std::string flags;              // extra options for this file only
    bool operator==(const SourceFileEntry&) const = default;
};

class Project {
  public:
    // Reads the project file at path into this freshly constructed project
    // and makes its folder the current directory. An old-format file is read
    // and offered for conversion. False when the file cannot be opened, is
    // no project file this reader understands (the user is told), or is an
    // old-format file that breaks its rules.
    bool ProjectOpen(const std::string& path);

    // Writes "<name>.epj" in the project directory (made current first) and
    // has the Makefile regenerated; nothing happens when neither modified
    // flag is set. False when the project file cannot be written (the flags
    // are kept and the user is told). A Makefile that cannot be made is
    // reported by the generator and leaves ProjectModified set, so the
    // project is saved completely only when both flags are clear afterwards.
    bool ProjectSave();

    // The first half of ProjectSave: writes the project file and clears
    // both modified flags, without touching the Makefile. False (flags kept,
    // the user told) when the file cannot be written, or when the file on
    // disk holds the earlier format and was not converted (only the
    // conversion replaces it) or holds no project file at all.
    bool WriteProjectFile();

    // Whether the project's file on disk is in the earlier format (opened
    // without being converted).
    bool FileIsInOldFormat() const;

    // Removes the file of that exact name from the source, header or other
    // files, or clears the link script of that name. Library files stay.
    bool RemoveFile(std::string_view fileName);

    bool operator==(const Project&) const = default;

    std::string filePath;   // full path of the .epj file as opened
    std::string directory;  // folder of the .epj file, ending in "/"
    std::string name;       // base name; the file is written as name + ".epj"

    std::string fileVersion = "1.00";  // as read; the writer always writes 1.00
    std::string outputType = "ELF";    // "ELF" or "LIB" in any letter case
    bool executable = true;            // false once a Type of "LIB" was read
    std::string core;
    std::string target;

    bool debugInfo = true;
    bool allWarnings = true;
    bool profiling = false;
    int optimisationLevel = 0;
    bool ansi = false;
    bool traditionalCpp = false;
    bool unsignedChar = false;
    std::string asFlags;
    std::string cFlags;
    std::string cDefines;
    std::string ccFlags;
    bool ccNoAccessControl = false;
    bool ccDollarsInIdentifiers = false;
    bool ccCheckNew = false;
    std::string ccDefines;
    std::string ldFlags;
    bool ldNoStartFiles = true;
    bool ldNoDefaultLibs = false;
    bool ldNoStdLib = false;
    bool ldRelax = false;
    std::string arFlags;
    bool arR = true;
    bool arC = true;
    bool arV = true;
    std::string disFlags;
    bool disAll = true;
    bool disSource = true;
    bool disAllHeaders = true;
    bool disRelocations = false;
    std::string userCommand;
    std::string linkScript;
    std::vector<std::string> includeDirs;
    std::vector<std::string> libraryDirs;
    std::string objectDir = "obj/";
    std::string outputDir = "output/";

    std::string makefileName = "Makefile.e";
    std::string makefileOptions;

    std::string authorVersion = "0.1";
    std::string authorName;
    std::string description;

    std::vector<SourceFileEntry> sourceFiles;
    std::vector<std::string> headerFiles;
    std::vector<std::string> libraryFiles;
    std::vector<std::string> otherFiles;

    BreakpointList breakpoints;
    std::string debuggerScript;  // lines joined by CR LF

    // Set by every change that affects the build: the next save rewrites the
    // project file and the Makefile.
    bool ProjectModified = true;
    // Set when header or other files are added or removed.
    bool ProjectListModified = true;
};

// True, after telling the user, when the file at path can be read but holds
// no project in either format.
bool ReportNotAProjectFile(const std::string& path);

// Regenerates a project's Makefile in the project directory; false when it
// could not be made (the generator has told the user). Installed once at
// start-up by the build subsystem; until then saving writes no Makefile.
// Setting one returns the one it replaces.
using MakefileGeneratorHook = std::function<MakefileResult(Project&, DependencyRescan)>;
MakefileGeneratorHook SetMakefileGenerator(MakefileGeneratorHook hook);
MakefileResult RegenerateMakefile(Project& project,
                                  DependencyRescan rescan = DependencyRescan::Changed);

// How a project save has its Makefile made: by RegenerateMakefile at once
// while none is set; the GUI hands it to a worker instead, so that the
// dependency scans of a big project never hold up the window. Setting one
// returns the one it replaces.
using MakefileScheduler = std::function<void(Project&)>;
MakefileScheduler SetMakefileScheduler(MakefileScheduler scheduler);

}  // namespace corvane
