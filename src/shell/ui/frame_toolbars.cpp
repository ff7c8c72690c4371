#include "shell/ui/frame_toolbars.h"

#include <wx/artprov.h>
#include <wx/aui/aui.h>
#include <wx/dcmemory.h>

#include <map>

#include "shell/ui/command_ids.h"
#include "shell/ui/frame_menus.h"

namespace corvane {

namespace {

// Short glyphs drawn on the buttons that have no stock picture.
const std::map<int, const char*>& Glyphs() {
    static const std::map<int, const char*> glyphs = {
        {32828, "Sl"},   {32829, "SS"},           {32777, "SA"},           {32967, "//"},
        {32968, "\\\\"}, {32999, ">>"},           {33000, "<<"},           {32969, "AB"},
        {32970, "ab"},   {33008, "\xc2\xb7"},     {32975, "Pr"},           {57656, "B"},
        {57657, "B>"},   {57658, "<B"},           {57659, "Bx"},           {33022, "FF"},
        {57646, "Ln"},   {32849, "Bd"},           {32882, "F1"},           {32884, "Dg"},
        {32850, "CV"},   {32847, "SE"},           {32840, "Cf"},           {32839, "Bp"},
        {32846, "St"},   {32842, "Cl"},           {32843, "Bn"},           {32845, "Ds"},
        {32835, "Se"},   {32820, "\xe2\x96\xb6"}, {32890, "\xe2\x96\xa0"}, {57346, "\xe2\x97\x8f"},
        {32893, "Co"},   {32892, "St"},           {32891, "Nx"},           {32896, "ni"},
        {32897, "si"},   {32895, "Jp"},           {32894, "Un"},           {32898, "Ld"},
        {33027, "Fw"},   {32900, "Lv"},           {32906, "Wt"},           {32901, "Rg"},
        {32914, "Mm"},   {32912, "Da"},           {32904, "Bt"},           {32910, "Bi"},
        {32921, "Pl"},   {32929, "Iq"},           {32925, "Ac"},           {32927, "Fd"},
        {32923, "Ps"},
    };
    return glyphs;
}

wxBitmap StockBitmap(int command) {
    static const std::map<int, wxArtID> stock = {
        {57600, wxART_NEW},   {57601, wxART_FILE_OPEN}, {57603, wxART_FILE_SAVE},
        {57607, wxART_PRINT}, {57664, wxART_HELP},      {57635, wxART_CUT},
        {57634, wxART_COPY},  {57637, wxART_PASTE},     {57643, wxART_UNDO},
        {57644, wxART_REDO},  {57647, wxART_FIND},      {57641, wxART_FIND_AND_REPLACE},
    };
    auto it = stock.find(command);
    if (it == stock.end()) return wxNullBitmap;
    return wxArtProvider::GetBitmap(it->second, wxART_TOOLBAR, wxSize(16, 16));
}

wxBitmap GlyphBitmap(int command, const wxColour& colour) {
    wxBitmap bitmap(16, 16);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetBrush(wxBrush(colour));
    dc.SetPen(wxPen(colour.ChangeLightness(70)));
    dc.DrawRoundedRectangle(0, 0, 16, 16, 3);
    auto it = Glyphs().find(command);
    wxString glyph = wxString::FromUTF8(it == Glyphs().end() ? "?" : it->second);
    dc.SetFont(wxFontInfo(6).Bold());
    dc.SetTextForeground(*wxWHITE);
    wxSize extent = dc.GetTextExtent(glyph);
    dc.DrawText(glyph, (16 - extent.x) / 2, (16 - extent.y) / 2);
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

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
         {32820, 32890, 57346, 32893, 32892, 32891, 32896, 32897, 32895, 32894, 32898, 33027,
          32900, 32906, 32901, 32914, 32912, 32904, 32910, 32921, 32929, 32925, 32927, 32923},
         1,
         1},
    };
    return bars;
}

void AddToolbars(wxAuiManager& manager, wxWindow* parent) {
    const wxColour colours[] = {wxColour(52, 101, 164), wxColour(78, 154, 6),
                                wxColour(117, 80, 123), wxColour(193, 125, 17),
                                wxColour(164, 0, 0),    wxColour(32, 74, 135)};
    int index = 0;
    for (const auto& entry : ToolbarTable()) {
        auto* bar = new wxAuiToolBar(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                     wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_HORIZONTAL);
        bar->SetToolBitmapSize(wxSize(16, 16));
        for (int command : entry.buttons) {
            if (command == 0) {
                bar->AddSeparator();
                continue;
            }
            wxBitmap bitmap = StockBitmap(command);
            if (!bitmap.IsOk()) bitmap = GlyphBitmap(command, colours[index % 6]);
            bar->AddTool(WxIdOfCommand(command), Tooltip(command), bitmap, Tooltip(command));
        }
        bar->Realize();
        manager.AddPane(bar, wxAuiPaneInfo()
                                 .Name(entry.name)
                                 .Caption(entry.name)
                                 .ToolbarPane()
                                 .Top()
                                 .Row(entry.row)
                                 .Position(entry.position));
        ++index;
    }
}

}  // namespace corvane
