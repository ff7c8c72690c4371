// The main frame's background work: the update check and the banner, the
// solution loader's answers, and the worker that makes the Makefiles.
#include <thread>

#include "builder/background_makefiles.h"
#include "builder/makefile_generator.h"
#include "common/main_thread_wait.h"
#include "common/ui_bridge.h"
#include "project/project.h"
#include "project/ui/solution_commands.h"
#include "shell/app_settings.h"
#include "shell/local_clock.h"
#include "shell/ui/information_dialog.h"
#include "shell/ui/main_frame.h"
#include "shell/update_workers.h"
#include "startpage/start_page_file.h"

namespace corvane {

// Receivers come first and threads second, because a thread may answer as soon as it starts. Both
// checks get the same date, even if midnight passes between them.
void CMainFrame::StartBackgroundWorkers() {
    context_.bridge.Register(kMsgSolutionOpen, [this](intptr_t loaded, intptr_t) {
        return solutionCommands_->OnSolutionOpen(loaded != 0);
    });
    context_.bridge.Register(kMsgVersionUp, [this](intptr_t newest, intptr_t) {
        return HandleVersionUp(static_cast<int>(newest), context_.settings, context_.store,
                               SystemLocalDate, [this](int) {
                                   return ShowNewVersionInformation(this,
                                                                    ProductPageUrl(context_.store));
                               });
    });
    context_.bridge.Register(kMsgAdfeed, [this](intptr_t, intptr_t) {
        return HandleAdfeed(context_.store, SystemLocalDate);
    });
    const LocalDate today = SystemLocalDate();
    std::thread update =
        StartUpdateCheckIfDue(context_.settings, today, context_.store, context_.bridge);
    // Detaching a thread object that holds no thread throws, so the case of no check being started
    // is tested here.
    if (update.joinable()) update.detach();
    // The banner is kept beside the start page, below the user's folder.
    std::thread banner = StartBannerFetchIfDue(context_.settings, today, StartPageUserRoot(),
                                               context_.store, context_.bridge);
    if (banner.joinable()) banner.detach();
}

// Installs the worker's generator and scheduler and keeps the former ones for StopMakefileJobs.
// The scheduler refers to the jobs object, which must therefore exist first and outlast it.
void CMainFrame::StartMakefileJobs() {
    AllowMainThreadWaits();
    makefileJobs_ = std::make_unique<WorkerJobs>(context_.bridge);
    previousGenerator_ = InstallMakefileGenerator(&makefileStop_);
    previousScheduler_ = SetMakefileScheduler(
        BackgroundMakefileScheduler(*makefileJobs_, [this](const std::string& path) -> Project* {
            // A path is resolved again at every call, so a project that has left the solution
            // yields null.
            Solution* solution = workspace_->OpenSolution();
            ProjectEntry* entry = solution ? solution->FindByProjectPath(path) : nullptr;
            return entry ? entry->project.get() : nullptr;
        }));
}

// The scheduler is put back before the jobs are destroyed, as it refers to them. Raising the flag
// and cancelling the waits must precede the reset: a worker waiting for this thread would
// otherwise wait for a thread that is occupied here.
void CMainFrame::StopMakefileJobs() {
    SetMakefileScheduler(std::move(previousScheduler_));
    makefileStop_ = true;
    CancelMainThreadWaits();
    makefileJobs_.reset();
    SetMakefileGenerator(std::move(previousGenerator_));
}

// Removes the handlers registered in StartBackgroundWorkers, which hold a pointer to this frame
// and must not be called after it is gone.
void CMainFrame::StopReceivingMessages() {
    for (const char* message : {kMsgSolutionOpen, kMsgVersionUp, kMsgAdfeed})
        context_.bridge.Unregister(message);
}

}  // namespace corvane
