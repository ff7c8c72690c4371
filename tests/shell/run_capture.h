#pragma once
// Runs a command line on a CProcessRunner through the shared polling loop
// and keeps what it printed, for tests of the runner and its users.
#include <string>
#include <vector>

#include "shell/output_poller.h"
#include "shell/process_runner.h"

namespace corvane::test {

struct CapturedRun {
    bool started = false;
    std::vector<std::string> lines;  // as handed to the line handler
    std::vector<OutputPhase> phases;
    int exitStatus = 0;
    std::string Text() const {
        std::string all;
        for (const auto& l : lines) all += l;
        return all;
    }
};

inline CapturedRun CaptureRun(const std::string& commandLine, PollOptions options = {}) {
    CapturedRun run;
    CProcessRunner runner;
    run.started = runner.Start(commandLine);
    if (!run.started) return run;
    PollLines(runner, options, [&](const std::string& line, OutputPhase phase) {
        run.lines.push_back(line);
        run.phases.push_back(phase);
    });
    run.exitStatus = runner.ExitStatus();
    return run;
}

}  // namespace corvane::test
