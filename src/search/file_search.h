#pragma once
// One Find in Files search at a time on the runner shared with the builds:
// grep runs in the chosen folder (the IDE's own current directory stays as
// it is) while a worker fills the find pane; a search can be stopped, and
// the worker is joined before the next search and at the end.
#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "builder/pane_output_channel.h"
#include "shell/process_runner.h"

namespace corvane {

inline constexpr char kSearchStartFailed[] = " Failed to Find in Files process";

class FileSearch {
  public:
    explicit FileSearch(CProcessRunner& runner) : runner_(runner) {}
    // Stops a running search and waits for its worker.
    ~FileSearch();
    FileSearch(const FileSearch&) = delete;
    FileSearch& operator=(const FileSearch&) = delete;

    // Empties the pane and starts grep's command line in folder with the
    // worker that writes into the pane. Returns "" when the search runs,
    // else the message for the user (the folder is no directory, or grep
    // could not be started). Only while no search runs and the runner is
    // idle.
    std::string Start(const std::string& commandLine, const std::string& folder,
                      const std::string& findText, std::shared_ptr<PaneOutputChannel> pane);
    // From a successful start to the worker's last line.
    bool IsRunning() const { return running_.load(); }
    // Ends grep and whatever it started; the worker then closes the pane's
    // text with the stopped line.
    void Stop();
    // Waits for the worker of the last search.
    void Join();

  private:
    CProcessRunner& runner_;
    std::thread worker_;
    std::atomic<bool> running_{false};
};

}  // namespace corvane
