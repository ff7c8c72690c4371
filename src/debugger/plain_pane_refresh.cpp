#include "debugger/plain_pane_refresh.h"

namespace corvane {

bool DisassemblyRowsRefresh::Refresh(PaneAsker& asker) {
    auto frame = asker.Ask("where 1\n");
    if (!frame) return false;
    auto code = asker.Ask("disassemble\n");
    if (!code) return false;
    publish_(std::move(*code));
    return true;
}

}  // namespace corvane
