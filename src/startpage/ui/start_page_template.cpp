/*
 * Ties the page's document and view classes together as an invisible document template and passes
 * clicked addresses on.
 */
#include "startpage/ui/start_page_template.h"

#include "startpage/ui/start_page_doc.h"
#include "startpage/ui/start_page_view.h"

namespace corvane {

CStartPageTemplate::CStartPageTemplate(wxDocManager* manager, wxAuiMDIParentFrame* frame)
    : wxDocTemplate(manager, "Start Page", "", "", "htm", "Start Page", "Start Page",
                    CLASSINFO(CStartPageDoc), CLASSINFO(CStartPageView), wxTEMPLATE_INVISIBLE),
      frame_(frame) {}

void CStartPageTemplate::FollowLink(const std::string& url) const {
    // Locking keeps the handler alive for the whole call; an expired or empty one drops the click.
    if (auto handler = handler_.lock(); handler && *handler) (*handler)(url);
}

}  // namespace corvane
