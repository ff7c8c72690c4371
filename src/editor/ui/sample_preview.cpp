#include "editor/ui/sample_preview.h"

#include <wx/dcbuffer.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "editor/ui/font_faces.h"

namespace corvane {

namespace {
constexpr const char* kSample = "AaBbCcXxYyZz 0123 {}";
}

wxColour ToWxColour(Colour colour) {
    return wxColour(static_cast<unsigned long>(colour & 0xFFFFFF));
}

Colour FromWxColour(const wxColour& colour) {
    return static_cast<Colour>(colour.GetRGB()) & 0xFFFFFF;
}

SamplePreview::SamplePreview(wxWindow* parent)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxSize(280, 70), wxBORDER_SUNKEN) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &SamplePreview::OnPaint, this);
}

void SamplePreview::ShowStyle(const EditorStyle& style) {
    style_ = style;
    Refresh();
}

void SamplePreview::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(ToWxColour(style_.backColour)));
    dc.Clear();
    wxFontInfo info(style_.size);
    info.FaceName(wxString::FromUTF8(ResolveFontFace(style_.fontName)))
        .Bold(style_.bold)
        .Italic(style_.italic)
        .Underlined(style_.underline);
    dc.SetFont(wxFont(info));
    dc.SetTextForeground(ToWxColour(style_.foreColour));
    const wxSize extent = dc.GetTextExtent(kSample);
    const wxSize area = GetClientSize();
    dc.DrawText(kSample, (area.x - extent.x) / 2, (area.y - extent.y) / 2);
}

wxSizer* SampleBox(wxWindow* parent, SamplePreview*& preview) {
    auto* box = new wxStaticBoxSizer(wxVERTICAL, parent, "Sample Text");
    preview = new SamplePreview(box->GetStaticBox());
    box->Add(preview, 1, wxEXPAND | wxALL, 4);
    return box;
}

}  // namespace corvane
