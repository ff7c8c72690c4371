#include "startpage/ui/start_page_window.h"

#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/imaggif.h>
#include <wx/uri.h>

#include "startpage/ui/start_page_form_tags.h"

namespace corvane {

namespace {

// The name by which the page asks for its banner.
constexpr const char* kBannerName = "cf.gif";

}  // namespace

CStartPageWindow::CStartPageWindow(wxWindow* parent, LinkHandler onLink)
    : wxHtmlWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHW_DEFAULT_STYLE),
      onLink_(std::move(onLink)) {
    if (!wxImage::FindHandler(wxBITMAP_TYPE_GIF)) wxImage::AddHandler(new wxGIFHandler);
    // The parser owns the handler.
    GetParser()->AddTagHandler(new StartPageFormTags([this](const std::string& url) {
        if (onLink_) onLink_(url);
    }));
}

void CStartPageWindow::ShowPage(const std::string& text, const std::string& bannerPicture) {
    bannerUrl_ = wxFileSystem::FileNameToURL(wxFileName(wxString::FromUTF8(bannerPicture)));
    SetPage(wxString::FromUTF8(text));
}

void CStartPageWindow::OnLinkClicked(const wxHtmlLinkInfo& link) {
    // The address exactly as the page holds it (entities decoded).
    if (onLink_) onLink_(std::string(link.GetHref().utf8_str()));
}

wxHtmlOpeningStatus CStartPageWindow::OnOpeningURL(wxHtmlURLType type, const wxString& url,
                                                   wxString* redirect) const {
    if (type != wxHTML_URL_IMAGE) return wxHTML_BLOCK;
    if (url == kBannerName) {
        *redirect = bannerUrl_;
        return wxHTML_REDIRECT;
    }
    // The redirected address comes back once more, with its escapes undone.
    return url == bannerUrl_ || url == wxURI(bannerUrl_).BuildUnescapedURI() ? wxHTML_OPEN
                                                                             : wxHTML_BLOCK;
}

}  // namespace corvane
