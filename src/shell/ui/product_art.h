#pragma once
// The program's pictures: the toolkit's stock art where it has a picture for
// a command (open, save, cut, copy, paste, undo, redo, find, print), and the
// product's own drawings (src/shell/ui/art) for the build, debug and pane
// commands, the panes and the application.
#include <wx/bmpbndl.h>
#include <wx/iconbndl.h>

#include <string>

namespace corvane {

inline constexpr int kToolbarArtSize = 16;

// The drawing of that name; an empty bundle when there is none.
wxBitmapBundle DrawnArt(const std::string& name, int size = kToolbarArtSize);
// The toolbar picture of a command; an empty bundle for a command without one.
wxBitmapBundle CommandArt(int command);
// The tab picture of a pane.
wxBitmapBundle PaneArt(int paneId);
// The application's icon at the sizes a desktop asks for.
wxIconBundle ApplicationIcons();
// The picture of the About dialog.
wxBitmapBundle AboutPicture();

}  // namespace corvane
