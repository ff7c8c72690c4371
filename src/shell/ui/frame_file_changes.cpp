#include "shell/ui/frame_file_changes.h"

#include <wx/app.h>
#include <wx/docview.h>

#include "browse/ui/frame_class_view.h"
#include "editor/ui/corvane_doc.h"
#include "editor/ui/open_source_documents.h"

namespace corvane {

FrameFileChanges::FrameFileChanges(wxDocManager& documents, FrameClassView& classView)
    : documents_(documents), classView_(classView) {
    // The application, not a window, hears when the program as a whole
    // gains or loses the focus.
    wxTheApp->Bind(wxEVT_ACTIVATE_APP, &FrameFileChanges::OnActivateApp, this);
}

FrameFileChanges::~FrameFileChanges() {
    wxTheApp->Unbind(wxEVT_ACTIVATE_APP, &FrameFileChanges::OnActivateApp, this);
}

void FrameFileChanges::OnActivateApp(wxActivateEvent& event) {
    event.Skip();
    check_.OnActivateApp(event.GetActive());
}

std::vector<WatchedDocument> FrameFileChanges::SourceDocuments() {
    std::vector<WatchedDocument> watched;
    for (CCorvaneDoc* doc : OpenSourceDocuments(documents_))
        watched.push_back({doc->Identity(), doc->Path(), doc->IsModified()});
    return watched;
}

CCorvaneDoc* FrameFileChanges::Find(std::uint64_t identity) {
    for (CCorvaneDoc* doc : OpenSourceDocuments(documents_))
        if (doc->Identity() == identity) return doc;
    return nullptr;
}

void FrameFileChanges::Reload(std::uint64_t identity) {
    CCorvaneDoc* doc = Find(identity);
    if (!doc) return;
    doc->ReloadFromFile();
    classView_.SourceReloaded(doc->Path());
}

void FrameFileChanges::KeepAsModified(std::uint64_t identity) {
    if (CCorvaneDoc* doc = Find(identity)) doc->Modify(true);
}

void FrameFileChanges::Close(std::uint64_t identity, bool askToSave) {
    CCorvaneDoc* doc = Find(identity);
    if (!doc) return;
    // The save question comes once, here: the text then still differs from
    // the file, so closing would otherwise ask again.
    if (askToSave && !doc->OnSaveModified()) return;
    doc->DiscardChanges();
    documents_.CloseDocument(doc, true);
}

}  // namespace corvane
