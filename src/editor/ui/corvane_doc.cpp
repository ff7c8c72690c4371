#include "editor/ui/corvane_doc.h"

#include <wx/stc/stc.h>

#include <string>

#include "common/atomic_file.h"
#include "editor/ui/corvane_view.h"

namespace corvane {

wxIMPLEMENT_DYNAMIC_CLASS(CCorvaneDoc, wxDocument);

wxStyledTextCtrl* CCorvaneDoc::Editor() const {
    auto* view = dynamic_cast<CCorvaneView*>(GetFirstView());
    return view ? view->Editor() : nullptr;
}

bool CCorvaneDoc::IsModified() const {
    wxStyledTextCtrl* editor = Editor();
    return wxDocument::IsModified() || (editor && editor->GetModify());
}

void CCorvaneDoc::Modify(bool modified) {
    wxDocument::Modify(modified);
    wxStyledTextCtrl* editor = Editor();
    if (editor && !modified) editor->SetSavePoint();
}

bool CCorvaneDoc::DoOpenDocument(const wxString& file) {
    std::string bytes;
    if (!ReadWholeFile(std::string(file.fn_str()), bytes)) return false;
    wxStyledTextCtrl* editor = Editor();
    if (!editor) return false;
    editor->ClearAll();
    editor->AddTextRaw(bytes.data(), static_cast<int>(bytes.size()));
    editor->EmptyUndoBuffer();
    editor->SetSavePoint();
    editor->GotoPos(0);
    return true;
}

bool CCorvaneDoc::DoSaveDocument(const wxString& file) {
    wxStyledTextCtrl* editor = Editor();
    if (!editor) return false;
    wxCharBuffer text = editor->GetTextRaw();
    std::string_view bytes(text.data(), text.length());
    if (!WriteFileAtomically(std::string(file.fn_str()), bytes)) return false;
    editor->SetSavePoint();
    return true;
}

}  // namespace corvane
