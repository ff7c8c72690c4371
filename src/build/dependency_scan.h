#pragma once
// The dependency step of one C or C++ source file: the core's compiler in
// its -MM mode prints the rule line (object, colon, prerequisites) that the
// Makefile takes over. It runs without a shell; its command line is also
// kept as the shell command text it stands for.
#include <string>
#include <vector>

#include "build/makefile_source_rules.h"
#include "project/project.h"

namespace corvane {

struct DependencyScanCommand {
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

// Runs argv in directory (the project's folder) with no input and waits for
// it. The program must be a name found on the search path.
DependencyScanResult RunDependencyScan(const std::vector<std::string>& argv,
                                       const std::string& directory);

// A source name as the scan's argument: one that starts with "-" or "@"
// would be read as an option or a file of options, so it gets "./" first.
std::string ScanFileArgument(const std::string& name);

}  // namespace corvane
