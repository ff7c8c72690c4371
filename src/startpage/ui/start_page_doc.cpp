#include "startpage/ui/start_page_doc.h"

#include "startpage/ui/start_page_template.h"

namespace corvane {

wxIMPLEMENT_DYNAMIC_CLASS(CStartPageDoc, wxDocument);

bool CStartPageDoc::OnCreate(const wxString& path, long flags) {
    // Titled before the view makes its window, which takes the title.
    SetTitle("Start Page");
    SetDocumentSaved(true);
    return wxDocument::OnCreate(path, flags);
}

void CStartPageDoc::ShowPage(std::string text, std::string bannerPicture) {
    text_ = std::move(text);
    banner_ = std::move(bannerPicture);
    UpdateAllViews();
}

CStartPageTemplate* CStartPageDoc::PageTemplate() const {
    return dynamic_cast<CStartPageTemplate*>(GetDocumentTemplate());
}

}  // namespace corvane
