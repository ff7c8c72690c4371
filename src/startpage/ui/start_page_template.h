#pragma once
// The document template of the start page. It is registered after the
// source template, so opening a file by its name never picks it: the page
// is opened only through OpenStartPage. It tells its views where to place
// their windows and where the page's links go.
#include <wx/docview.h>

#include <functional>
#include <memory>
#include <string>

class wxAuiMDIParentFrame;

namespace corvane {

class CStartPageTemplate : public wxDocTemplate {
  public:
    using LinkHandler = std::function<void(const std::string& url)>;

    CStartPageTemplate(wxDocManager* manager, wxAuiMDIParentFrame* frame);

    wxAuiMDIParentFrame* Frame() const { return frame_; }
    // Where a clicked link's address goes while its owner keeps the handler:
    // the document manager, and so the template, may outlive the frame.
    void SetLinkHandler(std::weak_ptr<const LinkHandler> handler) { handler_ = std::move(handler); }
    void FollowLink(const std::string& url) const;

  private:
    wxAuiMDIParentFrame* frame_;
    std::weak_ptr<const LinkHandler> handler_;
};

}  // namespace corvane
