#include "shell/ui/frame_toolbars.h"

#include <wx/aui/aui.h>

#include "shell/ui/command_ids.h"
#include "shell/ui/frame_menus.h"
#include "shell/ui/product_art.h"

namespace corvane {

namespace {

wxString Tooltip(int command) {
    wxString text = wxString::FromUTF8(CommandText(command));
    if (command == 33027) text = "Execute Flashwick";
    text = text.BeforeFirst('\t');
    text.Replace("&&", "\x01");
    text.Replace("&", "");
    text.Replace("\x01", "&");
    return text;
}

}  // namespace

const std::vector<ToolbarEntry>& ToolbarTable() {
    static const std::vector<ToolbarEntry> bars = {
        {"Standard", {32828, 32829, 57600, 57601, 57603, 32777, 57607, 0, 57664}, 0, 0},
        {"Edit",
         {57635, 57634, 57637, 57643, 57644, 32967, 32968, 0, 32999, 33000, 32969, 32970, 33008,
          32975},
         0,
         1},
        {"Search", {57656, 57657, 57658, 57659, 0, 33022, 0, 57647, 57646}, 0, 2},
        {"View Windows", {32849, 32882, 32884, 32850, 32847}, 0, 3},
        {"Build", {32840, 32839, 32846, 32842, 32843, 32845, 32835}, 1, 0},
        {"Debug",
         {32820, 32890, 32930, 57346, 32893, 32892, 32891, 32896, 32897, 32895, 32894, 32898, 33027,
          32900, 32906, 32901, 32914, 32912, 32904, 32910, 32921, 32929, 32925, 32927, 32923},
         1,
         1},
    };
    return bars;
}

void AddToolbars(wxAuiManager& manager, wxWindow* parent) {
    for (const auto& entry : ToolbarTable()) {
        auto* bar = new wxAuiToolBar(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                     wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_HORIZONTAL);
        bar->SetToolBitmapSize(wxSize(16, 16));
        for (int command : entry.buttons) {
            if (command == 0) {
                bar->AddSeparator();
                continue;
            }
            bar->AddTool(WxIdOfCommand(command), Tooltip(command), CommandArt(command),
                         Tooltip(command));
        }
        bar->Realize();
        manager.AddPane(bar, wxAuiPaneInfo()
                                 .Name(entry.name)
                                 .Caption(entry.name)
                                 .ToolbarPane()
                                 .Top()
                                 .Row(entry.row)
                                 .Position(entry.position));
    }
}

}  // namespace corvane
