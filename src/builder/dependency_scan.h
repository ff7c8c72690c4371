#pragma once
// The dependency step of one C or C++ source file: the core's compiler in
// its -MM mode prints the rule line (object, colon, prerequisites) that the
// Makefile takes over. It runs without a shell; its command line is also
// kept as the shell command text it stands for.
#include <atomic>
#include <chrono>
#include <string>
#include <vector>

#include "builder/makefile_source_rules.h"
#include "project/project.h"

namespace corvane {

struct DependencyScanCommand {
    std::string source;             // the source file as the project names it
    std::vector<std::string> argv;  // what is run: the compiler and its arguments
    // sh -c " <compiler> -MM <file> -D... -I... " with every argument quoted
    // for that shell, so that the text means exactly what argv does.
    std::string commandLine;
};

DependencyScanCommand MakeDependencyScanCommand(const Project& project,
                                                const SourceFileEntry& source,
                                                SourceLanguage language);

struct DependencyScanResult {
    int exitCode = 0;    // 99 when the compiler could not be started
    std::string output;  // its standard output: the rule line(s)
    std::string errors;  // its standard error, or why it could not start
};

// How long one scan may take before it is ended: one that reads from a pipe
// or device named like a header would never end by itself.
inline constexpr std::chrono::milliseconds kScanTimeLimit{60000};

// Set from any thread to stop the scans of a Makefile generation: a running
// scan is ended with the compiler's children, and no further one starts.
using ScanStop = std::atomic<bool>;

// Runs the command's argv in directory (the project's folder) with no input
// and waits for it, at most limit and only while stop (when given) is not
// set. The program must be a name found on the search path; a source that
// is not a regular file is not scanned.
DependencyScanResult RunDependencyScan(const DependencyScanCommand& command,
                                       const std::string& directory,
                                       std::chrono::milliseconds limit = kScanTimeLimit,
                                       const ScanStop* stop = nullptr);

// The result of a scan that was stopped or never started for a stop.
DependencyScanResult StoppedScan(const std::string& source);

// Whether stop is given and set.
inline bool IsStopped(const ScanStop* stop) {
    return stop && stop->load();
}

// A source name as the scan's argument: one that starts with "-" or "@"
// would be read as an option or a file of options, so it gets "./" first.
std::string ScanFileArgument(const std::string& name);

}  // namespace corvane
