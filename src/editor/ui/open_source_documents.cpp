#include "editor/ui/open_source_documents.h"

#include <wx/docview.h>

#include "common/text_util.h"
#include "editor/apply_editor_settings.h"
#include "editor/editor_host.h"
#include "editor/sci.h"
#include "editor/ui/corvane_doc.h"
#include "editor/ui/corvane_view.h"

namespace corvane {

std::vector<CCorvaneDoc*> OpenSourceDocuments(wxDocManager& manager) {
    std::vector<CCorvaneDoc*> documents;
    for (wxDocument* doc : manager.GetDocumentsVector())
        if (auto* source = dynamic_cast<CCorvaneDoc*>(doc)) documents.push_back(source);
    return documents;
}

CCorvaneDoc* FindSourceDocument(wxDocManager& manager, const std::string& title, bool ignoreCase) {
    for (CCorvaneDoc* doc : OpenSourceDocuments(manager)) {
        const std::string candidate = doc->Title();
        if (ignoreCase ? EqualsNoCase(candidate, title) : candidate == title) return doc;
    }
    return nullptr;
}

CCorvaneView* ActiveSourceWindow(wxDocManager& manager) {
    auto* view = dynamic_cast<CCorvaneView*>(manager.GetCurrentView());
    return view && dynamic_cast<CCorvaneDoc*>(view->GetDocument()) ? view : nullptr;
}

bool SaveModifiedDocuments(wxDocManager& manager) {
    for (wxDocument* doc : manager.GetDocumentsVector())
        if (doc->IsModified() && !doc->OnSaveModified()) return false;
    return true;
}

void ToggleLineNumbers(wxDocManager& manager) {
    std::vector<CEditorControl*> controls;
    for (CCorvaneDoc* doc : OpenSourceDocuments(manager))
        if (CEditorControl* control = doc->Control()) controls.push_back(control);
    ToggleLineNumbers(CurrentEditorHost().EditorSettings(), controls);
}

void ReapplyEditorSettings(wxDocManager& manager) {
    for (CCorvaneDoc* doc : OpenSourceDocuments(manager)) {
        doc->ApplyEditorSettings();
        if (CEditorControl* control = doc->Control()) control->Send(sci::SCI_COLOURISE, 0, -1);
    }
}

}  // namespace corvane
