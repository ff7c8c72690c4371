#include "shell/ui/framework_documents.h"

#include <wx/docview.h>

namespace corvane {

bool FrameworkDocuments::OpenSource(const std::string& path, const std::string& title) {
    wxDocument* doc = manager_.CreateDocument(wxString::FromUTF8(path.c_str()), wxDOC_SILENT);
    if (!doc) return false;
    doc->SetTitle(wxString::FromUTF8(title.c_str()));
    for (wxView* view : doc->GetViewsVector()) view->OnChangeFilename();
    return true;
}

}  // namespace corvane
