#include "search/search_worker.h"

#include "builder/line_navigation.h"
#include "shell/output_poller.h"

namespace corvane {

namespace {

// grep's own exit statuses: 0 found, 1 nothing found; above that, trouble.
constexpr int kLastQuietExitStatus = 1;

void RunSearchWorker(CProcessRunner& runner, const SearchWorkerSetup& setup) {
    RichTextWriter writer;
    writer.Size(kPaneHalfPoints);
    int occurrences = 0;
    LineAssembler lines(/*keepCarriageReturn=*/true);
    const auto append = [&](std::string_view line) {
        if (AppendSearchLine(writer, line)) ++occurrences;
    };
    PollOutput(runner, PollOptions{}.idleMs, [&](std::string_view bytes, OutputPhase) {
        lines.Add(bytes, append);
        setup.pane->Write(writer);
    });
    if (!lines.Pending().empty()) append(lines.Pending() + "\n");
    AppendSearchSummary(writer, setup.findText, occurrences, runner.ExitStatus());
    setup.pane->Write(writer);
    setup.pane->SetBusy(false);
    if (setup.ended) setup.ended();
}

}  // namespace

bool IsSearchResultLine(std::string_view line) {
    const auto location = ParseResultLine(line);
    if (!location) return false;
    const std::string_view number = line.substr(location->file.size() + 1);
    const size_t digits = number.find_first_not_of("0123456789");
    return digits > 0 && digits != std::string_view::npos && number[digits] == ':';
}

bool AppendSearchLine(RichTextWriter& writer, std::string_view line) {
    const bool result = IsSearchResultLine(line);
    (result ? writer.Black() : writer.Red()).Append(line);
    return result;
}

void AppendSearchSummary(RichTextWriter& writer, const std::string& findText, int occurrences,
                         int exitStatus) {
    if (occurrences > 0) {
        writer.Blue().Append(std::to_string(occurrences) + " occurrence(s) have been found\n");
    } else {
        writer.Red().Append("Cannot find the string  \"" + findText + "\"\n");
    }
    // A stopped or troubled grep may have missed matches: the count alone
    // would not say so.
    if (exitStatus == kStoppedExitStatus) {
        writer.Red().Append(kSearchStoppedLine);
    } else if (exitStatus > kLastQuietExitStatus) {
        writer.Red().Append("grep ended with exit status " + std::to_string(exitStatus) + "\n");
    }
    writer.Blue().Append(kSearchCompletedLine);
}

std::thread StartSearchWorker(CProcessRunner& runner, SearchWorkerSetup setup) {
    setup.pane->SetBusy(true);
    RichTextWriter writer;
    writer.Size(kPaneHalfPoints).Blue().Append("Searching for \"" + setup.findText + "\"\n");
    setup.pane->Write(writer);
    return std::thread([&runner, setup = std::move(setup)] { RunSearchWorker(runner, setup); });
}

}  // namespace corvane
