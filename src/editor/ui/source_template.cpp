#include "editor/ui/source_template.h"

#include <wx/docview.h>

#include "editor/ui/corvane_doc.h"
#include "editor/ui/corvane_view.h"

namespace corvane {

wxDocTemplate* RegisterSourceTemplate(wxDocManager& manager) {
    // Registered first so that every file, whatever its extension, opens as
    // a source document.
    return new wxDocTemplate(&manager, "C Source File (*.c)", "*.*", "", "c", "Untitled.Document",
                             "Untitled Document", CLASSINFO(CCorvaneDoc), CLASSINFO(CCorvaneView));
}

}  // namespace corvane
