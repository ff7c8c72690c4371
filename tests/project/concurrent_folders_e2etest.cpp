// Loading a solution, making a new project and building another at the same
// time: each writes into its own project folder only, and no thread changes
// the program's current folder (other threads resolve paths against it).
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <set>
#include <thread>

#include "builder/build_commands.h"
#include "builder/build_test_support.h"
#include "builder/makefile_generator.h"
#include "common/background_jobs.h"
#include "project/new_project.h"
#include "project/project_test_support.h"
#include "project/solution_workspace.h"
#include "support/queued_bridge.h"
#include "support/wait_until.h"
#include "toolchain/kit_test_support.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

// Samples the current folder until stopped; every folder seen is kept.
class CurrentFolderWatch {
  public:
    // The thread starts inside this initialiser and uses stop_, mutex_ and seen_ at once. Members
    // are built in declaration order, so thread_ has to stay the last one declared.
    CurrentFolderWatch()
        : thread_([this] {
              while (!stop_) {
                  char buffer[4096];
                  // A getcwd that fails is recorded as "?", so it shows up as an extra folder
                  // instead of being skipped.
                  const std::string cwd = ::getcwd(buffer, sizeof buffer) ? buffer : "?";
                  std::lock_guard lock(mutex_);
                  seen_.insert(cwd);
              }
          }) {}
    // Call this exactly once before the watch goes away: a second join throws, and destroying a
    // std::thread that is still joinable ends the program. After the join nothing else touches
    // seen_, so it is read without the lock.
    std::set<std::string> Stop() {
        stop_ = true;
        thread_.join();
        return seen_;
    }

  private:
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::set<std::string> seen_;
    std::thread thread_;
};

std::set<std::string> FilesIn(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.insert(entry.path().filename().string());
    return names;
}

class ConcurrentFolders : public test::ProjectFixture {
  protected:
    void SetUp() override {
        ProjectFixture::SetUp();
        test::kit::UseKit();
        InstallMakefileGenerator();
        // The current folder is an empty one of its own, so a file written through a relative path
        // by one of the three jobs would turn up there.
        fs::create_directories(dir_ / "idle");
        fs::current_path(dir_ / "idle");
        // Stands in for the main window: the handler answers kMsgSolutionOpen by calling
        // FinishOpen, and loaded_ records whether that gave a value.
        loading_.Register(kMsgSolutionOpen, [this](intptr_t loaded, intptr_t) -> intptr_t {
            loaded_ = loader_.FinishOpen(loaded != 0).has_value();
            return 1;
        });
    }

    DirectUiBridge loading_;
    test::RecordingRecentList recent_;
    SolutionWorkspace loader_{loading_, recent_};
    std::atomic<bool> loaded_{false};
};

TEST_F(ConcurrentFolders, EveryFileLandsInItsOwnProjectFolder) {
    const fs::path library = fs::canonical(test::kit::CopyExample("kestrel-library", dir_));
    const fs::path primes = fs::canonical(test::kit::CopyExample("osprey-primes", dir_));
    const std::set<std::string> libraryFilesBefore = FilesIn(library / "app");

    // The build: its Makefile is made by a worker, make runs in a child.
    Project built;
    ASSERT_TRUE(built.ProjectOpen((primes / "osprey-primes.epj").string()));
    built.ProjectModified = true;
    test::FakeBuildHost host;
    host.project = &built;
    // Completions and pane output run here, as on the main thread.
    test::QueuedBridge buildBridge;
    auto pane = std::make_shared<test::RecordingPane>();
    WorkerJobs jobs(buildBridge);
    BuildCommands builds(host, buildBridge, pane, jobs);

    // Watching starts before the first job and ends after the last, so even a change of folder
    // that is soon undone can be sampled.
    CurrentFolderWatch watch;
    ASSERT_TRUE(loader_.BeginOpen((library / "kestrel-library.esl").string()));
    ASSERT_TRUE(builds.Run(BuildGoal::Rebuild));

    // The new project, on this thread meanwhile.
    DirectUiBridge newBridge;
    test::RecordingRecentList newRecent;
    SolutionWorkspace created(newBridge, newRecent);
    auto project = std::make_unique<Project>();
    project->core = "kestrel";
    project->target = "fresh.elf";
    project->sourceFiles = {{"main.c"}};
    const auto solution = CreateNewProject(
        {dir_ / "new", "fresh", true}, std::move(project),
        [](const std::string& folder) {
            test::WriteFileBytes(fs::path(folder) / "main.c", "int main(void) { return 0; }\n");
            return true;
        },
        created);

    loader_.WaitForLoader();
    // buildBridge holds the build's completions until RunAll is called, so the wait has to drain
    // it between checks. Sleeping alone would leave them undelivered.
    ASSERT_TRUE(test::WaitUntilWith([&] { return !builds.IsBuildRunning() && !jobs.Busy(); },
                                    "the build to end",
                                    [&] {
                                        buildBridge.RunAll();
                                        std::this_thread::sleep_for(std::chrono::milliseconds(5));
                                    }));
    builds.WaitForMonitor();
    // Picks up what was queued between the last drain and the monitor's end.
    buildBridge.RunAll();
    const std::set<std::string> folders = watch.Stop();

    // The sets must be equal, so a single sample of another folder fails, and so does a watch that
    // never sampled.
    EXPECT_EQ(folders, std::set<std::string>{dir_ / "idle"});
    EXPECT_TRUE(FilesIn(dir_ / "idle").empty());
    EXPECT_TRUE(loaded_);
    ASSERT_TRUE(solution);
    const fs::path fresh(dir_ / "new/fresh");
    // The true in the request asks for a folder named after the project, hence new/fresh. The
    // exact set also rules out files that strayed in from the library or the build.
    EXPECT_EQ(FilesIn(fresh),
              (std::set<std::string>{"Makefile.e", "fresh.epj", "fresh.esl", "main.c"}));
    EXPECT_NE(test::ReadFileBytes(fresh / "Makefile.e").find("main.c"), std::string::npos);
    EXPECT_EQ(host.runner.ExitStatus(), 0) << pane->PlainText();
    EXPECT_TRUE(fs::exists(fs::path(MakefilePath(built))));
    EXPECT_TRUE(fs::exists(primes / built.outputDir / built.target)) << pane->PlainText();
    EXPECT_EQ(FilesIn(library / "app"), libraryFilesBefore);  // loading writes nothing
    EXPECT_TRUE(messages_->Messages().empty());
}

}  // namespace
}  // namespace corvane
