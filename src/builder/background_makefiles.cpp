#include "builder/background_makefiles.h"

#include <memory>

namespace corvane {

MakefileScheduler BackgroundMakefileScheduler(BackgroundJobs& jobs, ProjectFinder findProject) {
    return [&jobs, findProject = std::move(findProject)](Project& project) {
        auto copy = std::make_shared<Project>(project);
        auto result = std::make_shared<MakefileResult>(MakefileResult::Written);
        jobs.Submit([copy, result] { *result = RegenerateMakefile(*copy); },
                    [copy, result, findProject] {
                        if (*result == MakefileResult::Written) return;
                        if (Project* live = findProject(copy->filePath))
                            live->ProjectModified = true;
                    });
    };
}

}  // namespace corvane
