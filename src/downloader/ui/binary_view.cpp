#include "downloader/ui/binary_view.h"

#include <wx/app.h>
#include <wx/aui/tabmdi.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include "common/show_message.h"
#include "common/ui/wx_text.h"
#include "downloader/ui/hex_table.h"

namespace corvane {

wxIMPLEMENT_DYNAMIC_CLASS(CFlashwick2Doc, wxDocument);
wxIMPLEMENT_DYNAMIC_CLASS(CFlashwick2View, wxView);

namespace {

using ViewerChildFrame = wxDocChildFrameAny<wxAuiMDIChildFrame, wxAuiMDIParentFrame>;

std::function<wxAuiMDIParentFrame*()>& ParentFrameFinder() {
    static std::function<wxAuiMDIParentFrame*()> finder = [] {
        return wxDynamicCast(wxTheApp->GetTopWindow(), wxAuiMDIParentFrame);
    };
    return finder;
}

}  // namespace

ViewerSettings& SharedViewerSettings() {
    static ViewerSettings settings;
    return settings;
}

bool CFlashwick2Doc::DoOpenDocument(const wxString& file) {
    std::string reason;
    auto opened = BinaryFile::Open(Utf8(file), reason);
    if (!opened) {
        ShowMessage(reason);
        return false;
    }
    file_ = std::move(opened);
    return true;
}

bool CFlashwick2Doc::Reopen() {
    return DoOpenDocument(GetFilename());
}

void CFlashwick2View::SetParentFrameFinder(std::function<wxAuiMDIParentFrame*()> finder) {
    ParentFrameFinder() = std::move(finder);
}

bool CFlashwick2View::OnCreate(wxDocument* doc, long flags) {
    wxAuiMDIParentFrame* parent = ParentFrameFinder()();
    if (!parent || !wxView::OnCreate(doc, flags)) return false;
    auto* frame = new ViewerChildFrame(doc, this, parent, wxID_ANY, doc->GetUserReadableName());
    table_ = new HexTable(frame);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(table_, 1, wxEXPAND);
    frame->SetSizer(sizer);
    SetFrame(frame);
    frame->Show();
    return true;
}

bool CFlashwick2View::OnClose(bool deleteWindow) {
    if (!wxView::OnClose(deleteWindow)) return false;
    Activate(false);
    return true;
}

CFlashwick2Doc& CFlashwick2View::Document() const {
    return *static_cast<CFlashwick2Doc*>(GetDocument());
}

void CFlashwick2View::OnUpdate(wxView*, wxObject*) {
    // The document was just opened or reopened.
    FillFrom(SharedViewerSettings().viewOffset);
}

void CFlashwick2View::FillFrom(uint64_t offset) {
    wxBusyCursor wait;
    table_->Show(Document().File(), offset, SharedViewerSettings().maxViewLength);
}

void CFlashwick2View::Fill() {
    if (Document().Reopen()) FillFrom(SharedViewerSettings().viewOffset);
}

void CFlashwick2View::ReloadKeepingOffset() {
    const uint64_t own = Offset();
    if (Document().Reopen()) FillFrom(own);
}

uint64_t CFlashwick2View::Offset() const {
    return table_->Offset();
}

wxDocTemplate* RegisterViewerTemplate(wxDocManager& manager) {
    return new wxDocTemplate(&manager, "All Files (*.*)", "*", "", "", "Binary File", "Binary View",
                             CLASSINFO(CFlashwick2Doc), CLASSINFO(CFlashwick2View));
}

}  // namespace corvane
