#include "editor/ui/source_printout.h"

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/dcmemory.h>

#include <climits>
#include <utility>

#include "editor/editor_control.h"
#include "editor/sci.h"

namespace corvane {

using namespace sci;

namespace {

wxFont BandFont() {
    return wxFont(wxFontInfo(9).Family(wxFONTFAMILY_SWISS));
}

Sci_Rectangle ToSci(const PageRect& r) {
    return {r.left, r.top, r.right, r.bottom};
}

// Text drawn with its baseline at y, clipped to the band when one is given.
void DrawOnBaseline(wxDC& dc, const std::string& text, int x, int baseline, const PageRect* band) {
    wxCoord width = 0, height = 0, descent = 0;
    const wxString label = wxString::FromUTF8(text.c_str());
    dc.GetTextExtent(label, &width, &height, &descent);
    if (band)
        dc.SetClippingRegion(band->left, band->top, band->right - band->left,
                             band->bottom - band->top);
    dc.DrawText(label, x, baseline - (height - descent));
    if (band) dc.DestroyClippingRegion();
}

}  // namespace

CSourcePrintout::CSourcePrintout(CEditorControl& control, PrintJob job)
    : wxPrintout(wxString::FromUTF8(job.path.c_str())), control_(control), job_(std::move(job)) {}

void CSourcePrintout::OnPreparePrinting() {
    // The framework wants the number of pages before it prints the first,
    // so every page is laid out once without drawing.
    pages_.Begin(job_.start, job_.end);
    stuck_ = PaginateTo(pages_, INT_MAX, [this](int page, long start) {
                 return LayOut(page, start, false);
             }) == Pagination::Stuck;
}

void CSourcePrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) {
    const int last = stuck_ ? 0 : pages_.LastPage();
    *minPage = 1;
    *maxPage = last;
    *pageFrom = 1;
    *pageTo = last;
}

bool CSourcePrintout::HasPage(int page) {
    return !stuck_ && page >= 1 && page <= pages_.LastPage();
}

bool CSourcePrintout::OnPrintPage(int page) {
    if (!HasPage(page)) return false;
    LayOut(page, pages_.StartOf(page), true);
    return true;
}

void CSourcePrintout::OnEndPrinting() {
    // Lets the component drop what it kept for printing.
    control_.Send(SCI_FORMATRANGE, 0, 0);
    pages_.Clear();
}

long CSourcePrintout::LayOut(int page, long start, bool draw) {
    wxDC& dc = *GetDC();
    // Logical units become screen pixels: the component's fonts, sized for
    // the screen, keep their size on the printer's finer grid.
    MapScreenSizeToPage();
    const wxRect area = GetLogicalPageRect();
    int ppiX = 0, ppiY = 0;
    GetPPIScreen(&ppiX, &ppiY);
    const PageRect pageRect{area.GetLeft(), area.GetTop(), area.GetRight() + 1,
                            area.GetBottom() + 1};

    const std::string header = PrintHeaderText(job_.path, job_.printedAt);
    dc.SetFont(BandFont());
    wxCoord width = 0, textHeight = 0;
    dc.GetTextExtent(wxString::FromUTF8(header.c_str()), &width, &textHeight);
    const PageLayout layout =
        LayOutPage(pageRect, MarginsInDevice(job_.margins, ppiX, ppiY, job_.metric), textHeight);

    // The component measures its text on a screen-resolution device: the
    // logical units are screen pixels, and the PostScript device of file
    // prints measures every character as zero wide.
    wxBitmap measureBitmap(1, 1);
    wxMemoryDC measure(measureBitmap);
    Sci_RangeToFormat range{&dc, &measure, ToSci(layout.body), ToSci(pageRect), {start, job_.end}};
    const long next =
        control_.Send(SCI_FORMATRANGE, draw ? 1 : 0, reinterpret_cast<intptr_t>(&range));
    if (draw) DrawBands(dc, layout, header, PrintFooterText(page, job_.webAddress));
    return next;
}

void CSourcePrintout::DrawBands(wxDC& dc, const PageLayout& layout, const std::string& header,
                                const std::string& footer) {
    dc.SetFont(BandFont());
    dc.SetPen(*wxBLACK_PEN);
    dc.SetTextForeground(*wxBLACK);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    DrawOnBaseline(dc, footer, layout.footerX, layout.footerBaseline, nullptr);
    dc.DrawLine(layout.header.left, layout.footerRule, layout.header.right, layout.footerRule);
    dc.DrawLine(layout.header.left, layout.headerRule, layout.header.right, layout.headerRule);
    // Last: the PostScript device forgets its font when a clipping region ends.
    DrawOnBaseline(dc, header, layout.headerX, layout.headerBaseline, &layout.header);
}

}  // namespace corvane
