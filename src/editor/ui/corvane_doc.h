#pragma once
// A source file open in the IDE. The text lives in the view's editing
// component; the document decides the language, loads and saves through the
// component binding, keeps the modified state with the component's save
// point, and writes the file's breakpoints back into the active project when
// it is saved.
#include <wx/docview.h>

#include <cstdint>
#include <string>

#include "editor/source_document.h"

namespace corvane {

class CCorvaneView;
class CEditorControl;

class CCorvaneDoc : public wxDocument {
  public:
    CCorvaneDoc();
    DocumentType GetDocumentType() const { return documentType_; }
    void SetDocumentType(DocumentType type) { documentType_ = type; }
    bool FirstApplicationPending() const { return firstApplicationPending_; }
    // Unique among all documents of the run, also those already closed; a
    // new document may get the address of a closed one, never its identity.
    std::uint64_t Identity() const { return identity_; }

    // The binding of the view's component; nullptr before the view exists
    // and after it closed.
    CEditorControl* Control() const;
    CCorvaneView* SourceView() const;

    // The title without the modified mark: the document's name in the
    // breakpoint list, the debugger's commands and the project's lists.
    std::string Title() const;
    // The path on disk ("" for a document never saved).
    std::string Path() const;

    // Pushes the current editor settings into the component.
    void ApplyEditorSettings();
    // Loads the file again (the file was changed by another program).
    bool ReloadFromFile();

    // Sets the title: relative to the active project's directory when a
    // project is active and the document has a path, else the given title.
    void SetSourceTitle(const std::string& title);
    bool IsModified() const override;
    void Modify(bool modified) override;
    // Forgets the changes not saved (the user declined to save them), so that
    // closing the document asks nothing more.
    void DiscardChanges();
    bool OnNewDocument() override;
    bool OnOpenDocument(const wxString& file) override;
    bool OnSaveDocument(const wxString& file) override;
    bool SaveAs() override;

    // The component reached or left its save point.
    void SetModifiedState(bool modified);

  protected:
    bool DoOpenDocument(const wxString& file) override;
    bool DoSaveDocument(const wxString& file) override;

  private:
    void UpdateViewTitles();
    void PlaceBreakpointMarkers();
    void UpdateBreakpointList(const std::string& title);

    const std::uint64_t identity_;
    DocumentType documentType_ = kPlainDocument;
    bool firstApplicationPending_ = true;
    wxDECLARE_DYNAMIC_CLASS(CCorvaneDoc);
};

}  // namespace corvane
