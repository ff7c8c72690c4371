#include "editor/ui/corvane_doc.h"

#include <wx/filedlg.h>
#include <wx/filename.h>

#include "common/show_message.h"
#include "editor/apply_editor_settings.h"
#include "editor/editor_control.h"
#include "editor/editor_host.h"
#include "editor/sci.h"
#include "editor/source_breakpoints.h"
#include "editor/source_commands.h"
#include "editor/source_file_check.h"
#include "editor/ui/corvane_view.h"
#include "editor/ui/font_faces.h"
#include "project/project.h"

namespace corvane {

wxIMPLEMENT_DYNAMIC_CLASS(CCorvaneDoc, wxDocument);

namespace {

std::string Utf8(const wxString& text) {
    return text.utf8_string();
}

wxString FromUtf8(const std::string& text) {
    return wxString::FromUTF8(text.c_str());
}

// The check done before a document is created for a file: a regular file
// of an editable size that can be opened for reading. Nothing is read, and a
// named pipe or device never blocks or floods the program.
bool CanOpenForReading(const std::string& path) {
    UniqueFd fd;
    const SourceFileCheck check = OpenSourceFile(path, fd);
    if (check.problem == SourceFileProblem::None) return true;
    ShowMessage(SourceFileMessage(path, check), MessageKind::Stop);
    return false;
}

std::string ActiveProjectDirectory() {
    Project* project = CurrentEditorHost().ActiveProject();
    return project ? project->directory : "";
}

std::uint64_t NextDocumentIdentity() {
    // Documents are made on the main thread only.
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

CCorvaneDoc::CCorvaneDoc() : identity_(NextDocumentIdentity()) {}

CCorvaneView* CCorvaneDoc::SourceView() const {
    return dynamic_cast<CCorvaneView*>(GetFirstView());
}

CEditorControl* CCorvaneDoc::Control() const {
    CCorvaneView* view = SourceView();
    return view ? view->Control() : nullptr;
}

std::string CCorvaneDoc::Title() const {
    return TitleWithoutModifiedMark(Utf8(GetTitle()));
}

std::string CCorvaneDoc::Path() const {
    return GetDocumentSaved() ? Utf8(GetFilename()) : "";
}

void CCorvaneDoc::SetSourceTitle(const std::string& title) {
    SetTitle(FromUtf8(
        SourceDocumentTitleFor(Path(), TitleWithoutModifiedMark(title), ActiveProjectDirectory())));
    UpdateViewTitles();
}

void CCorvaneDoc::UpdateViewTitles() {
    for (wxView* view : GetViewsVector()) view->OnChangeFilename();
}

void CCorvaneDoc::ApplyEditorSettings() {
    CEditorControl* control = Control();
    if (!control) return;
    corvane::ApplyEditorSettings(*control, CurrentEditorHost().EditorSettings(), documentType_,
                                 firstApplicationPending_, ResolveFontFace);
}

bool CCorvaneDoc::IsModified() const {
    CEditorControl* control = Control();
    return wxDocument::IsModified() || (control && control->IsModified());
}

void CCorvaneDoc::Modify(bool modified) {
    // The framework also clears the flag when the user declines to save; the
    // text then still differs from the file, so the component's save point
    // stays where it is and the document still counts as modified.
    wxDocument::Modify(modified);
    UpdateViewTitles();
}

void CCorvaneDoc::DiscardChanges() {
    if (CEditorControl* control = Control()) control->Send(sci::SCI_SETSAVEPOINT);
    Modify(false);
}

void CCorvaneDoc::SetModifiedState(bool modified) {
    wxDocument::Modify(modified);
    UpdateViewTitles();
}

bool CCorvaneDoc::OnNewDocument() {
    if (!wxDocument::OnNewDocument()) return false;
    documentType_ = kCppDocument;
    ApplyEditorSettings();
    return true;
}

bool CCorvaneDoc::DoOpenDocument(const wxString& file) {
    const std::string path = Utf8(file);
    if (!CanOpenForReading(path)) return false;
    documentType_ = DocumentTypeForPath(path);
    ApplyEditorSettings();
    // A file that passed the check but cannot be read opens empty.
    if (CEditorControl* control = Control()) control->DocumentLoad(path);
    return true;
}

bool CCorvaneDoc::OnOpenDocument(const wxString& file) {
    if (!wxDocument::OnOpenDocument(file)) return false;
    SetSourceTitle(Utf8(file));
    PlaceBreakpointMarkers();
    if (CEditorControl* control = Control()) control->GotoLineVisible(0);
    return true;
}

bool CCorvaneDoc::ReloadFromFile() {
    CEditorControl* control = Control();
    const std::string path = Path();
    if (!control || path.empty()) return false;
    const bool loaded = control->DocumentLoad(path);
    PlaceBreakpointMarkers();
    wxDocument::Modify(false);
    UpdateViewTitles();
    UpdateAllViews();
    return loaded;
}

bool CCorvaneDoc::DoSaveDocument(const wxString& file) {
    CEditorControl* control = Control();
    return control && control->DocumentSave(Utf8(file));
}

bool CCorvaneDoc::OnSaveDocument(const wxString& file) {
    if (file.empty()) return false;
    if (!IsModified()) return true;
    if (!DoSaveDocument(file)) {
        // The file on disk is untouched (the text goes to a temporary file
        // first), and the document keeps its changes for another try.
        ShowMessage("Failed to save \"" + Utf8(file) +
                        "\".\nThe file was left unchanged and the document keeps your changes.",
                    MessageKind::Stop);
        return false;
    }
    Modify(false);
    SetFilename(file);
    SetDocumentSaved(true);
    UpdateBreakpointList(Title());
    CurrentEditorHost().SourceSaved(Utf8(file), Title());
    return true;
}

bool CCorvaneDoc::SaveAs() {
    std::string chosen;
    switch (CurrentEditorHost().ChooseSaveAsPath(Path(), chosen)) {
        case EditorHost::SaveAsChoice::Cancelled:
            return false;
        case EditorHost::SaveAsChoice::Chosen:
            break;
        case EditorHost::SaveAsChoice::NoDialog: {
            wxFileName current(GetFilename());
            wxFileDialog dialog(GetDocumentWindow(), "Save As", current.GetPath(),
                                current.GetFullName(), "All Files (*.*)|*.*",
                                wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
            if (dialog.ShowModal() != wxID_OK) return false;
            chosen = Utf8(dialog.GetPath());
            break;
        }
    }
    if (chosen.empty()) return false;

    const wxString oldFile = GetFilename();
    const wxString oldTitle = GetTitle();
    const bool oldSaved = GetDocumentSaved();
    const bool oldModified = wxDocument::IsModified();
    // The new name is in place before writing, so that the breakpoints are
    // kept under it; Save writes even an unchanged document under a new name.
    SetFilename(FromUtf8(chosen));
    SetDocumentSaved(true);
    SetSourceTitle(chosen);
    wxDocument::Modify(true);
    if (!OnSaveDocument(FromUtf8(chosen))) {
        SetFilename(oldFile);
        SetDocumentSaved(oldSaved);
        SetTitle(oldTitle);
        wxDocument::Modify(oldModified);
        UpdateViewTitles();
        return false;
    }
    SetFilename(FromUtf8(chosen), true);
    if (wxDocManager* manager = GetDocumentManager()) manager->AddFileToHistory(FromUtf8(chosen));
    return true;
}

void CCorvaneDoc::PlaceBreakpointMarkers() {
    Project* project = CurrentEditorHost().ActiveProject();
    CEditorControl* control = Control();
    if (project && control)
        corvane::PlaceBreakpointMarkers(*control, project->breakpoints, Title());
}

void CCorvaneDoc::UpdateBreakpointList(const std::string& title) {
    Project* project = CurrentEditorHost().ActiveProject();
    CEditorControl* control = Control();
    if (!project || !control) return;
    if (CollectBreakpoints(*control, project->breakpoints, title))
        project->ProjectListModified = true;
}

}  // namespace corvane
