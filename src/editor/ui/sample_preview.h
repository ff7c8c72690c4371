#pragma once
// The "Sample Text" box of the Font and Color pages: a few characters drawn
// in a style's font, size, attributes and colours.
#include <wx/window.h>

#include "editor/editor_settings.h"

namespace corvane {

wxColour ToWxColour(Colour colour);
Colour FromWxColour(const wxColour& colour);

class SamplePreview : public wxWindow {
  public:
    explicit SamplePreview(wxWindow* parent);
    // Draws in the style's font, size, attributes and colours.
    void ShowStyle(const EditorStyle& style);

  private:
    void OnPaint(wxPaintEvent&);
    EditorStyle style_;
};

// The preview inside a box captioned "Sample Text".
wxSizer* SampleBox(wxWindow* parent, SamplePreview*& preview);

}  // namespace corvane
