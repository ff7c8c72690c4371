#pragma once
// The worker of one Find in Files search: copies grep's output into a find
// pane, counts the result lines and closes with the count, a word on how
// grep ended and the completion line.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "builder/pane_output_channel.h"
#include "shell/process_runner.h"

namespace corvane {

inline constexpr char kSearchCompletedLine[] = "--- Search Command Completed --- \n";
inline constexpr char kSearchStoppedLine[] = " --- Search Command Stopped --- \n";

// Whether a line of grep's output names a match: FILE:LINE:TEXT with the
// line number in digits right between the two colons. Everything else
// (grep's messages, "binary file matches") is no occurrence.
bool IsSearchResultLine(std::string_view line);

// Appends one line of grep's output as the find pane shows it: a result
// in the normal style, anything else in the attention style. True when the
// line counts as an occurrence.
bool AppendSearchLine(RichTextWriter& writer, std::string_view line);

// The lines after grep's output: the number of occurrences (or that none
// was found), how grep ended when it was stopped or in trouble, and the
// completion line.
void AppendSearchSummary(RichTextWriter& writer, const std::string& findText, int occurrences,
                         int exitStatus);

struct SearchWorkerSetup {
    std::shared_ptr<PaneOutputChannel> pane;
    std::string findText;
    // Called on the worker's thread after its last line was queued.
    std::function<void()> ended;
};

// Starts the worker of a search whose grep the runner has just started.
// The pane is busy from here to the worker's last line; the opening line
// is queued before the thread runs.
std::thread StartSearchWorker(CProcessRunner& runner, SearchWorkerSetup setup);

}  // namespace corvane
