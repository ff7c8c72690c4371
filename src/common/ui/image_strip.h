#pragma once
// Tree pictures drawn side by side into one strip, cut into an image list.
class wxBitmap;
class wxImageList;

namespace corvane {

// The strip's square cells in order; the caller owns the list.
wxImageList* ImageListFromStrip(const wxBitmap& strip, int cell, int count);

}  // namespace corvane
