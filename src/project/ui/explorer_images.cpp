#include "project/ui/explorer_images.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "common/ui/image_strip.h"
#include "project/explorer_items.h"

namespace corvane {

namespace {

constexpr int kCell = 16;
const wxColour kTransparent(0, 128, 128);

void Page(wxDC& dc, int x, const wxColour& ink) {
    wxPoint outline[] = {{x + 3, 1}, {x + 10, 1}, {x + 13, 4}, {x + 13, 14}, {x + 3, 14}};
    dc.SetPen(wxPen(wxColour(90, 90, 90)));
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawPolygon(5, outline);
    dc.DrawLine(x + 10, 1, x + 10, 4);
    dc.DrawLine(x + 10, 4, x + 13, 4);
    dc.SetPen(wxPen(ink));
    for (int y = 6; y <= 12; y += 2) dc.DrawLine(x + 5, y, x + 12, y);
}

void Folder(wxDC& dc, int x, bool open) {
    dc.SetPen(wxPen(wxColour(150, 110, 20)));
    dc.SetBrush(wxBrush(wxColour(230, 190, 70)));
    dc.DrawRectangle(x + 1, 3, 6, 3);
    dc.DrawRectangle(x + 1, 5, 14, 9);
    if (open) {
        dc.SetBrush(wxBrush(wxColour(250, 220, 120)));
        wxPoint flap[] = {{x + 3, 8}, {x + 15, 8}, {x + 13, 13}, {x + 1, 13}};
        dc.DrawPolygon(4, flap);
    }
}

void Solution(wxDC& dc, int x) {
    dc.SetPen(wxPen(wxColour(70, 40, 110)));
    dc.SetBrush(wxBrush(wxColour(150, 110, 200)));
    dc.DrawRectangle(x + 1, 5, 10, 9);
    dc.DrawRectangle(x + 5, 1, 10, 9);
}

void ProjectBox(wxDC& dc, int x) {
    dc.SetPen(wxPen(wxColour(20, 60, 130)));
    dc.SetBrush(wxBrush(wxColour(80, 140, 220)));
    dc.DrawRectangle(x + 1, 2, 14, 12);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(x + 3, 5, 10, 7);
}

}  // namespace

wxBitmap ExplorerImageStrip() {
    wxBitmap strip(kCell * kExplorerImageCount, kCell, 24);
    {
        wxMemoryDC dc(strip);
        dc.SetBackground(wxBrush(kTransparent));
        dc.Clear();
        Solution(dc, kImageSolution * kCell);
        ProjectBox(dc, kImageProject * kCell);
        Folder(dc, kImageFolder * kCell, false);
        Folder(dc, kImageOpenFolder * kCell, true);
        Page(dc, kImageCSource * kCell, wxColour(30, 80, 220));
        Page(dc, kImageHeader * kCell, wxColour(20, 150, 60));
        Page(dc, kImageOtherFile * kCell, wxColour(160, 160, 160));
    }
    strip.SetMask(new wxMask(strip, kTransparent));
    return strip;
}

wxImageList* CreateExplorerImageList() {
    return ImageListFromStrip(ExplorerImageStrip(), kCell, kExplorerImageCount);
}

}  // namespace corvane
