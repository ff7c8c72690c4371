#include "shell/ui/command_ids.h"

#include <wx/defs.h>

#include <utility>

#include "common/menu_ids.h"

namespace corvane {

namespace {

constexpr std::pair<int, int> kStockIds[] = {
    {57600, wxID_NEW},       {57601, wxID_OPEN},       {57602, wxID_CLOSE},   {57603, wxID_SAVE},
    {57604, wxID_SAVEAS},    {57605, wxID_PAGE_SETUP}, {57607, wxID_PRINT},   {57643, wxID_UNDO},
    {57644, wxID_REDO},      {57635, wxID_CUT},        {57634, wxID_COPY},    {57637, wxID_PASTE},
    {57642, wxID_SELECTALL}, {57647, wxID_FIND},       {57641, wxID_REPLACE}, {57664, wxID_ABOUT},
    {57665, wxID_EXIT},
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
