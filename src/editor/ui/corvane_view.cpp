#include "editor/ui/corvane_view.h"

#include <wx/app.h>
#include <wx/aui/aui.h>
#include <wx/docmdi.h>
#include <wx/stc/stc.h>

#include "editor/ui/corvane_doc.h"

namespace corvane {

namespace {
using CChildFrame = wxDocChildFrameAny<wxAuiMDIChildFrame, wxAuiMDIParentFrame>;
}

wxIMPLEMENT_DYNAMIC_CLASS(CCorvaneView, wxView);

bool CCorvaneView::OnCreate(wxDocument* doc, long flags) {
    auto* parent = wxDynamicCast(wxTheApp->GetTopWindow(), wxAuiMDIParentFrame);
    if (!parent) return false;
    auto* frame = new CChildFrame(doc, this, parent, wxID_ANY, "");
    editor_ = new wxStyledTextCtrl(frame, wxID_ANY);
    auto* source = static_cast<CCorvaneDoc*>(doc);
    editor_->Bind(wxEVT_STC_SAVEPOINTREACHED,
                  [source](wxStyledTextEvent&) { source->OnSavePointChanged(true); });
    editor_->Bind(wxEVT_STC_SAVEPOINTLEFT,
                  [source](wxStyledTextEvent&) { source->OnSavePointChanged(false); });
    SetFrame(frame);
    frame->Show();
    return true;
}

bool CCorvaneView::OnClose(bool deleteWindow) {
    if (!wxView::OnClose(deleteWindow)) return false;
    Activate(false);
    if (deleteWindow) GetFrame()->Destroy();
    SetFrame(nullptr);
    return true;
}

}  // namespace corvane
