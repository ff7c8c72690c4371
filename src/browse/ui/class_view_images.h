#pragma once
// The class view's image strip: fifteen 16-pixel pictures in the order of
// ClassViewImage, drawn side by side on pure red, which is transparent.
class wxBitmap;
class wxImageList;

namespace corvane {

inline constexpr int kClassViewImageCount = 15;

// The strip itself, 15 x 16 pixels wide, with its mask set.
wxBitmap ClassViewImageStrip();

// The strip cut into an image list in strip order; the caller owns it.
wxImageList* CreateClassViewImageList();

}  // namespace corvane
