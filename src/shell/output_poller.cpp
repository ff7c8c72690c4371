#include "shell/output_poller.h"

namespace corvane {

void PollLines(CProcessRunner& runner, const PollOptions& options, const LineHandler& onLine) {
    LineAssembler lines(options.keepCarriageReturn);
    PollBytes(runner, options.idleMs, [&](char byte, OutputPhase phase) {
        if (lines.Add(byte)) onLine(lines.Line(), phase);
    });
    const std::string last = lines.Pending();
    if (!last.empty()) onLine(last, OutputPhase::AfterEnd);
}

}  // namespace corvane
