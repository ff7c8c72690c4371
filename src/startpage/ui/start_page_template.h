#pragma once
// The document template of the start page. It is registered after the
// source template, so opening a file by its name never picks it: the page
// is opened only through OpenStartPage. It tells its views where to place
// their windows and where the page's links go.
#include <wx/docview.h>

#include <functional>
#include <string>

class wxAuiMDIParentFrame;

namespace corvane {

class CStartPageTemplate : public wxDocTemplate {
  public:
    using LinkHandler = std::function<void(const std::string& url)>;

    CStartPageTemplate(wxDocManager* manager, wxAuiMDIParentFrame* frame);

    wxAuiMDIParentFrame* Frame() const { return frame_; }
    // Where a clicked link's address goes (nothing when empty).
    void SetLinkHandler(LinkHandler handler) { handler_ = std::move(handler); }
    void FollowLink(const std::string& url) const;

  private:
    wxAuiMDIParentFrame* frame_;
    LinkHandler handler_;
};

}  // namespace corvane
