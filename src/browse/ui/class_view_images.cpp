#include "browse/ui/class_view_images.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "browse/tag_reader.h"
#include "common/ui/image_strip.h"

namespace corvane {

namespace {

using I = ClassViewImage;

constexpr int kCell = 16;
const wxColour kTransparent(255, 0, 0);

int Left(I image) {
    return static_cast<int>(image) * kCell;
}

void Fill(wxDC& dc, const wxColour& edge, const wxColour& inside) {
    dc.SetPen(wxPen(edge));
    dc.SetBrush(wxBrush(inside));
}

// Classes and structures: three stacked compartments.
void ClassBox(wxDC& dc, int x) {
    Fill(dc, wxColour(120, 70, 10), wxColour(240, 170, 60));
    dc.DrawRectangle(x + 2, 2, 12, 12);
    dc.DrawLine(x + 2, 6, x + 14, 6);
    dc.DrawLine(x + 2, 10, x + 14, 10);
}

// Functions: a diamond.
void Diamond(wxDC& dc, int x, const wxColour& inside) {
    Fill(dc, wxColour(60, 20, 90), inside);
    const wxPoint corners[] = {{x + 7, 1}, {x + 13, 7}, {x + 7, 13}, {x + 1, 7}};
    dc.DrawPolygon(4, corners);
}

// Variables and members: a bar.
void Bar(wxDC& dc, int x, const wxColour& inside) {
    Fill(dc, wxColour(10, 70, 110), inside);
    dc.DrawRectangle(x + 1, 5, 12, 5);
}

// Protected: a small key in the lower right corner.
void KeyMark(wxDC& dc, int x) {
    Fill(dc, wxColour(120, 90, 0), wxColour(250, 210, 40));
    dc.DrawCircle(x + 11, 12, 2);
    dc.DrawLine(x + 13, 12, x + 15, 12);
}

// Private: a small padlock in the lower right corner.
void LockMark(wxDC& dc, int x) {
    Fill(dc, wxColour(60, 60, 60), wxColour(200, 200, 200));
    dc.DrawRectangle(x + 9, 11, 6, 5);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(x + 10, 8, 4, 4);
}

void Folder(wxDC& dc, int x) {
    Fill(dc, wxColour(150, 110, 20), wxColour(230, 190, 70));
    dc.DrawRectangle(x + 1, 3, 6, 3);
    dc.DrawRectangle(x + 1, 5, 14, 9);
}

void ProjectBox(wxDC& dc, int x) {
    Fill(dc, wxColour(20, 60, 130), wxColour(80, 140, 220));
    dc.DrawRectangle(x + 1, 2, 14, 12);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(x + 3, 5, 10, 7);
}

void SolutionBoxes(wxDC& dc, int x) {
    Fill(dc, wxColour(70, 40, 110), wxColour(150, 110, 200));
    dc.DrawRectangle(x + 1, 5, 10, 9);
    dc.DrawRectangle(x + 5, 1, 10, 9);
}

// Any other symbol: a small green hash.
void Hash(wxDC& dc, int x) {
    dc.SetPen(wxPen(wxColour(20, 120, 40), 2));
    dc.DrawLine(x + 6, 2, x + 5, 14);
    dc.DrawLine(x + 11, 2, x + 10, 14);
    dc.DrawLine(x + 2, 6, x + 14, 6);
    dc.DrawLine(x + 2, 10, x + 14, 10);
}

// The two spare places of the strip: a plain grey dot.
void Dot(wxDC& dc, int x) {
    Fill(dc, wxColour(110, 110, 110), wxColour(180, 180, 180));
    dc.DrawCircle(x + 8, 8, 3);
}

void DrawAll(wxDC& dc) {
    const wxColour function(150, 90, 210);
    const wxColour variable(60, 170, 230);
    ClassBox(dc, Left(I::Class));
    Diamond(dc, Left(I::PublicFunction), function);
    Diamond(dc, Left(I::ProtectedFunction), function);
    KeyMark(dc, Left(I::ProtectedFunction));
    Diamond(dc, Left(I::PrivateFunction), function);
    LockMark(dc, Left(I::PrivateFunction));
    Bar(dc, Left(I::PublicVariable), variable);
    Bar(dc, Left(I::ProtectedVariable), variable);
    KeyMark(dc, Left(I::ProtectedVariable));
    Bar(dc, Left(I::PrivateVariable), variable);
    LockMark(dc, Left(I::PrivateVariable));
    Diamond(dc, Left(I::Function), wxColour(170, 170, 170));
    Bar(dc, Left(I::Variable), wxColour(170, 170, 170));
    ProjectBox(dc, Left(I::Project));
    Dot(dc, Left(I::Spare6));
    Dot(dc, Left(I::Spare7));
    Folder(dc, Left(I::Group));
    Hash(dc, Left(I::OtherSymbol));
    SolutionBoxes(dc, Left(I::Solution));
}

}  // namespace

wxBitmap ClassViewImageStrip() {
    wxBitmap strip(kCell * kClassViewImageCount, kCell, 24);
    {
        wxMemoryDC dc(strip);
        dc.SetBackground(wxBrush(kTransparent));
        dc.Clear();
        DrawAll(dc);
    }
    strip.SetMask(new wxMask(strip, kTransparent));
    return strip;
}

wxImageList* CreateClassViewImageList() {
    return ImageListFromStrip(ClassViewImageStrip(), kCell, kClassViewImageCount);
}

}  // namespace corvane
