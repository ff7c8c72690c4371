#pragma once
// The light HTML window that shows the start page. It hands every clicked
// link, and every press of one of the page's form buttons, to one function
// instead of following it; the only file it reads is the banner picture.
#include <wx/html/htmlwin.h>

#include <functional>
#include <string>

namespace corvane {

class CStartPageWindow : public wxHtmlWindow {
  public:
    using LinkHandler = std::function<void(const std::string& url)>;

    CStartPageWindow(wxWindow* parent, LinkHandler onLink);

    // Shows the page; its "cf.gif" is read from bannerPicture.
    void ShowPage(const std::string& text, const std::string& bannerPicture);

  protected:
    void OnLinkClicked(const wxHtmlLinkInfo& link) override;
    wxHtmlOpeningStatus OnOpeningURL(wxHtmlURLType type, const wxString& url,
                                     wxString* redirect) const override;

  private:
    LinkHandler onLink_;
    wxString bannerUrl_;
};

}  // namespace corvane
