#include "shell/ui/command_ids.h"

#include <wx/defs.h>

#include <utility>

#include "common/menu_ids.h"

namespace corvane {

namespace {

// A menu item with a stock id shows the toolkit's key for it when its text
// names none (GTK gives Close Ctrl+W, Save As Ctrl+Shift+S, Exit Ctrl+Q),
// and here those keys belong to other commands: Close, Save As, Page Setup,
// About and Exit therefore keep their own numbers.
constexpr std::pair<int, int> kStockIds[] = {
    {57600, wxID_NEW},   {57601, wxID_OPEN},      {57603, wxID_SAVE}, {57607, wxID_PRINT},
    {57643, wxID_UNDO},  {57644, wxID_REDO},      {57635, wxID_CUT},  {57634, wxID_COPY},
    {57637, wxID_PASTE}, {57642, wxID_SELECTALL}, {57647, wxID_FIND}, {57641, wxID_REPLACE},
};

}  // namespace

int WxIdOfCommand(int command) {
    for (auto [cmd, id] : kStockIds)
        if (cmd == command) return id;
    return MenuIdForCommand(command);
}

int CommandOfWxId(int wxId) {
    for (auto [cmd, id] : kStockIds)
        if (id == wxId) return cmd;
    return CommandForMenuId(wxId);
}

}  // namespace corvane
