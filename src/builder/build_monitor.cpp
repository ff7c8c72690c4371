#include "builder/build_monitor.h"

#include "common/atomic_file.h"
#include "shell/output_poller.h"

namespace corvane {

namespace {

// How long the loop waits after finding nothing.
constexpr int kIdleMs = 10;

void WriteLog(const std::string& path, OutputPaneTarget& pane) {
    // A log that cannot be written is no reason to bother the user.
    (void)WriteFileAtomically(path, pane.PlainText());
}

void RunBuildMonitor(CProcessRunner& runner, const BuildMonitorSetup& setup) {
    RichTextWriter writer;
    writer.Size(kPaneHalfPoints);
    LineAssembler lines(/*keepCarriageReturn=*/true);
    BuildOutcome outcome;
    PollOutput(runner, kIdleMs, [&](std::string_view bytes, OutputPhase) {
        lines.Add(bytes, [&](const std::string& line) {
            AppendBuildLine(writer, line);
            CountDiagnostic(line, outcome);
        });
        setup.pane->Write(writer);
    });
    // A last line without its line feed is shown as it is.
    if (!lines.Pending().empty()) writer.Black().Append(lines.Pending());
    // A failed build must not look like one that succeeded.
    outcome.exitStatus = runner.ExitStatus();
    (outcome.exitStatus == 0 ? writer.Blue() : writer.Red()).Append(kBuildCompletedLine);
    setup.pane->Write(writer);
    setup.pane->Then([outcome](OutputPaneTarget& pane) { pane.BuildEnded(outcome); });

    if (!setup.logPath.empty()) {
        setup.pane->Then([path = setup.logPath](OutputPaneTarget& pane) { WriteLog(path, pane); });
    }
    if (setup.buildRunning) setup.buildRunning->store(false);
    if (setup.ended) setup.ended(outcome.exitStatus);
}

}  // namespace

BuildLineKind ClassifyBuildLine(std::string_view line) {
    if (line.find(": ") == std::string_view::npos) return BuildLineKind::Plain;
    return line.find(": warning:") == std::string_view::npos ? BuildLineKind::Error
                                                             : BuildLineKind::Warning;
}

void AppendBuildLine(RichTextWriter& writer, std::string_view line) {
    switch (ClassifyBuildLine(line)) {
        case BuildLineKind::Plain:
            writer.Black().Append(line);
            return;
        case BuildLineKind::Error:
            writer.Colour(kRedText).Append(kDiagnosticMark).Append(line);
            return;
        case BuildLineKind::Warning:
            writer.Colour(kBrownText).Append(kDiagnosticMark).Append(line);
            return;
    }
}

std::thread StartBuildMonitor(CProcessRunner& runner, BuildMonitorSetup setup) {
    if (setup.buildRunning) setup.buildRunning->store(true);
    RichTextWriter writer;
    writer.Size(kPaneHalfPoints).Black().Append("\n");
    setup.pane->Write(writer);
    return std::thread([&runner, setup = std::move(setup)] { RunBuildMonitor(runner, setup); });
}

}  // namespace corvane
