#include "common/ui/image_strip.h"

#include <wx/bitmap.h>
#include <wx/imaglist.h>

namespace corvane {

wxImageList* ImageListFromStrip(const wxBitmap& strip, int cell, int count) {
    auto* images = new wxImageList(cell, cell, true, count);
    for (int i = 0; i < count; ++i)
        images->Add(strip.GetSubBitmap(wxRect(i * cell, 0, cell, cell)));
    return images;
}

}  // namespace corvane
