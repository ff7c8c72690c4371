#pragma once
// The solution explorer's image strip: seven 16-pixel pictures (solution,
// project, closed folder, open folder, C source, header, other file) drawn
// side by side on RGB(0, 128, 128), which is transparent.
class wxBitmap;
class wxImageList;

namespace corvane {

// The strip itself, 7 x 16 pixels wide, with its mask set.
wxBitmap ExplorerImageStrip();

// The strip cut into an image list in strip order; the caller owns it.
wxImageList* CreateExplorerImageList();

}  // namespace corvane
