/*
 * Turns command and pane ids into pictures through fixed tables. A command is looked up first
 * among the toolkit's stock art and then among the product's drawings, while a pane goes straight
 * to the drawings. Both tables of drawings give a name, which DrawnArt seeks among the built-in
 * SVG texts. An id or name that isn't found ends as an empty bundle, not as an error.
 */
#include "shell/ui/product_art.h"

#include <wx/artprov.h>

#include <map>

#include "shell/ui/frame_panes.h"
#include "shell/ui/product_art_data.h"

namespace corvane {

namespace {

// Built at the first call and kept for the life of the program, so the returned reference stays
// valid. An id listed here hides an entry for the same id in CommandDrawings.
const std::map<int, wxArtID>& StockArt() {
    static const std::map<int, wxArtID> stock = {
        {57600, wxART_NEW},   {57601, wxART_FILE_OPEN}, {57603, wxART_FILE_SAVE},
        {57607, wxART_PRINT}, {57664, wxART_HELP},      {57635, wxART_CUT},
        {57634, wxART_COPY},  {57637, wxART_PASTE},     {57643, wxART_UNDO},
        {57644, wxART_REDO},  {57647, wxART_FIND},      {57641, wxART_FIND_AND_REPLACE},
    };
    return stock;
}

// The names must match those in ArtFiles exactly, without ".svg"; a misspelt one shows up merely
// as a missing picture.
const std::map<int, const char*>& CommandDrawings() {
    static const std::map<int, const char*> drawings = {
        {32828, "open-solution"},
        {32829, "save-solution"},
        {32777, "save-all"},
        {32967, "comment"},
        {32968, "uncomment"},
        {32999, "indent-more"},
        {33000, "indent-less"},
        {32969, "upper-case"},
        {32970, "lower-case"},
        {33008, "whitespace"},
        {32975, "preferences"},
        {57656, "bookmark"},
        {57657, "bookmark-next"},
        {57658, "bookmark-previous"},
        {57659, "bookmark-clear"},
        {33022, "find-in-files"},
        {57646, "go-to-line"},
        {32849, "build-window"},
        {32882, "find-window"},
        {32884, "debug-window"},
        {32850, "class-view"},
        {32847, "solution-explorer"},
        {32840, "compile"},
        {32839, "build"},
        {32846, "stop-build"},
        {32842, "clean"},
        {32843, "build-binary"},
        {32845, "build-disassembly"},
        {32835, "project-settings"},
        {32820, "start-debugger"},
        {32890, "stop-debugger"},
        {32930, "interrupt"},
        {57346, "breakpoint"},
        {32893, "continue"},
        {32892, "step-into"},
        {32891, "step-over"},
        {32896, "next-instruction"},
        {32897, "step-instruction"},
        {32895, "jump-to-cursor"},
        {32894, "run-to-cursor"},
        {32898, "download"},
        {33027, "flashwick"},
        {32900, "locals"},
        {32906, "watch"},
        {32901, "registers"},
        {32914, "memory"},
        {32912, "disassemble"},
        {32904, "backtrace"},
        {32910, "breakpoint-info"},
        {32921, "pipeline"},
        {32929, "instruction-queue"},
        {32925, "data-access"},
        {32927, "fetch-data"},
        {32923, "processor-state"},
    };
    return drawings;
}

// Several panes share a drawing with the command of the same name, and both Find panes use the
// same one.
const std::map<int, const char*>& PaneDrawings() {
    static const std::map<int, const char*> drawings = {
        {pane::SolutionExplorer, "solution-explorer"},
        {pane::ClassView, "class-view"},
        {pane::Build, "build-window"},
        {pane::Find1, "find-window"},
        {pane::Find2, "find-window"},
        {pane::Debug, "debug-window"},
        {pane::Locals, "locals"},
        {pane::Expressions, "watch"},
        {pane::Registers, "registers"},
        {pane::BackTrace, "backtrace"},
        {pane::Memory, "memory"},
        {pane::BreakpointInfo, "breakpoint-info"},
        {pane::Disassembly, "disassemble"},
        {pane::Pipeline, "pipeline"},
        {pane::ProcessorState, "processor-state"},
        {pane::DataAccess, "data-access"},
        {pane::FetchData, "fetch-data"},
        {pane::InstructionQueue, "instruction-queue"},
    };
    return drawings;
}

}  // namespace

wxBitmapBundle DrawnArt(const std::string& name, int size) {
    // A linear search by exact name, in which the first match wins. The size is the bundle's
    // default; as the source is SVG, other sizes can still be drawn from it.
    for (const ArtFile& file : ArtFiles())
        if (name == file.name) return wxBitmapBundle::FromSVG(file.svg, wxSize(size, size));
    return {};
}

wxBitmapBundle CommandArt(int command) {
    // Command 57603 is found here and gets wxART_FILE_SAVE. Command 32840 is not, so it falls
    // through to the drawing "compile".
    if (auto stock = StockArt().find(command); stock != StockArt().end())
        return wxArtProvider::GetBitmapBundle(stock->second, wxART_TOOLBAR,
                                              wxSize(kToolbarArtSize, kToolbarArtSize));
    if (auto drawn = CommandDrawings().find(command); drawn != CommandDrawings().end())
        return DrawnArt(drawn->second);
    return {};
}

wxBitmapBundle PaneArt(int paneId) {
    auto drawn = PaneDrawings().find(paneId);
    return drawn == PaneDrawings().end() ? wxBitmapBundle() : DrawnArt(drawn->second);
}

wxIconBundle ApplicationIcons() {
    wxIconBundle icons;
    const wxBitmapBundle art = DrawnArt("corvane", 48);
    // Each icon is rendered from the SVG at its own size, so the 256 pixel one isn't an enlarged
    // copy of the 48 pixel default.
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        wxIcon icon;
        icon.CopyFromBitmap(art.GetBitmap(wxSize(size, size)));
        icons.AddIcon(icon);
    }
    return icons;
}

wxBitmapBundle AboutPicture() {
    return DrawnArt("corvane", 96);
}

}  // namespace corvane
