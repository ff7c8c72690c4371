#pragma once
// The solution-load worker: one thread per open, which reads the solution and
// its projects and then reports through the UI bridge.
#include <memory>
#include <string>
#include <thread>

#include "common/ui_bridge.h"
#include "project/solution.h"

namespace corvane {

// Full path of an entry's project file: the entry's folder below the
// solution directory, resolved as the file system names it, + "/" + the
// last part of the entry name + ".epj".
std::string EntryProjectFilePath(const std::string& solutionDirectory,
                                 const std::string& entryName);

// Runs solution->SolutionOpen(path) on a new thread, which then sends
// "Corvane-SolutionOpen" (1 loaded, 0 failed) and waits until it is handled.
// The main thread must not touch the solution before that message arrives.
std::thread StartSolutionOpen(std::shared_ptr<Solution> solution, std::string path,
                              UiBridge& bridge);

}  // namespace corvane
