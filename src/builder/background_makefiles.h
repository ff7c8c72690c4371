#pragma once
// Project saves whose Makefile is made by background jobs: the generator
// runs on a copy of the project taken at the save, so the window goes on
// while the dependency scans run.
#include <functional>
#include <string>

#include "common/background_jobs.h"
#include "project/project.h"

namespace corvane {

// The project that is open under a project file path now, or nothing.
using ProjectFinder = std::function<Project*(const std::string& filePath)>;

// A Makefile that could not be made marks the project found under the same
// file (when it is still open) as modified, so the next save or build
// tries again. jobs must outlive the scheduler's use.
MakefileScheduler BackgroundMakefileScheduler(BackgroundJobs& jobs, ProjectFinder findProject);

}  // namespace corvane
