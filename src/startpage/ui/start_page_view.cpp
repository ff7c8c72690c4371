/*
 * Builds the tab that shows the page and keeps it in step with its document. Creation needs the
 * page's template for the parent frame and the link route; each later document update pushes the
 * current text and banner into the HTML window. Closing clears the pointers to the windows that
 * are going away.
 */
#include "startpage/ui/start_page_view.h"

#include <wx/aui/aui.h>
#include <wx/docmdi.h>
#include <wx/sizer.h>

#include "startpage/ui/start_page_doc.h"
#include "startpage/ui/start_page_template.h"
#include "startpage/ui/start_page_window.h"

namespace corvane {

namespace {

using CChildFrame = wxDocChildFrameAny<wxAuiMDIChildFrame, wxAuiMDIParentFrame>;

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(CStartPageView, wxView);

CStartPageDoc* CStartPageView::PageDocument() const {
    return dynamic_cast<CStartPageDoc*>(GetDocument());
}

bool CStartPageView::OnCreate(wxDocument* doc, long) {
    auto* page = dynamic_cast<CStartPageDoc*>(doc);
    CStartPageTemplate* pageTemplate = page ? page->PageTemplate() : nullptr;
    // Without a parent frame no window can be made, so the creation is reported as failed.
    if (!pageTemplate || !pageTemplate->Frame()) return false;
    auto* frame =
        new CChildFrame(doc, this, pageTemplate->Frame(), wxID_ANY, doc->GetUserReadableName());
    // The template outlives its views: a page's link goes to whatever
    // handler the template holds when it is clicked.
    html_ = new CStartPageWindow(
        frame, [pageTemplate](const std::string& url) { pageTemplate->FollowLink(url); });
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(html_, 1, wxEXPAND);
    frame->SetSizer(sizer);
    SetFrame(frame);
    frame->Show();
    frame->Layout();
    return true;
}

void CStartPageView::OnUpdate(wxView*, wxObject*) {
    // html_ is null before OnCreate has made the window and after OnClose, and updates are then
    // skipped.
    if (CStartPageDoc* doc = PageDocument(); doc && html_)
        html_->ShowPage(doc->PageText(), doc->BannerPicture());
}

bool CStartPageView::OnClose(bool deleteWindow) {
    // The base class asks the document to close first; if that is refused, the window and pointers
    // stay untouched.
    if (!wxView::OnClose(deleteWindow)) return false;
    Activate(false);
    // Cleared before the frame is destroyed, because the HTML window is its child and goes with
    // it.
    html_ = nullptr;
    if (deleteWindow && GetFrame()) GetFrame()->Destroy();
    SetFrame(nullptr);
    return true;
}

}  // namespace corvane
