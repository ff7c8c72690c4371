#include "shell/output_poller.h"

namespace corvane {

void PollLines(CProcessRunner& runner, const PollOptions& options, const LineHandler& onLine) {
    LineAssembler lines(options.keepCarriageReturn);
    PollOutput(runner, options.idleMs, [&](std::string_view bytes, OutputPhase phase) {
        lines.Add(bytes, [&](const std::string& line) { onLine(line, phase); });
    });
    if (!lines.Pending().empty()) onLine(lines.Pending(), OutputPhase::AfterEnd);
}

}  // namespace corvane
