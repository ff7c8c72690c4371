#pragma once
// The worker of one build: copies what make prints into the Build pane line
// by line, marks the lines that look like compiler diagnostics, and writes
// the build log when asked to. Its completion line is red when make failed,
// and the pane learns how the build ended.
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "builder/pane_output_channel.h"
#include "shell/process_runner.h"

namespace corvane {

inline constexpr char kBuildStartLine[] = " --- Build Command Start --- \n";
inline constexpr char kBuildCompletedLine[] = " --- Build Command Completed --- \n";
inline constexpr char kBuildStoppedLine[] = " --- Build Command Stopped --- \n";
inline constexpr char kDiagnosticMark[] = " ! ";
inline constexpr char kBuildLogName[] = "build.blg";

enum class BuildLineKind { Plain, Error, Warning };

// A line holding ": " is a diagnostic, a warning when it holds ": warning:".
BuildLineKind ClassifyBuildLine(std::string_view line);

// Appends a complete line as the Build pane shows it: diagnostics with the
// " ! " mark in red or brown, other lines in black.
void AppendBuildLine(RichTextWriter& writer, std::string_view line);

struct BuildMonitorSetup {
    std::shared_ptr<PaneOutputChannel> pane;
    // Set while the monitor runs; written by the monitor only.
    std::atomic<bool>* buildRunning = nullptr;
    // Where the pane's text is copied at the end; "" for no log.
    std::string logPath;
    // Called on the monitor's thread once the build has ended, with make's
    // exit status.
    std::function<void(int exitStatus)> ended;
};

// Starts the monitor of a build whose process the runner has just started:
// a thread that reads the runner until the process has ended and the pipe
// is empty, then writes the completion line (and the log). The opening
// line feed is queued before the thread runs, so that a Stop
// line written right after the start comes after it.
std::thread StartBuildMonitor(CProcessRunner& runner, BuildMonitorSetup setup);

}  // namespace corvane
