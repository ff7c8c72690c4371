/*
 * Joins the start page to the main frame. Opening generates the text, writes the copy and hands
 * text and banner path to the document, reusing one that is already open. Clicks come back through
 * the template to FollowLink, which sorts them into the page's own links, run later on the frame's
 * event queue, and web addresses, passed to the browser.
 */
#include "startpage/ui/frame_start_page.h"

#include <wx/aui/aui.h>
#include <wx/utils.h>

#include "shell/app_settings.h"
#include "shell/ui/command_ids.h"
#include "startpage/start_page_file.h"
#include "startpage/start_page_link.h"
#include "startpage/start_page_source.h"
#include "startpage/ui/start_page_doc.h"
#include "startpage/ui/start_page_template.h"

namespace corvane {

namespace {

bool IsWebAddress(const std::string& url) {
    // rfind with position 0 tests only the start of the address; the prefixes are compared with
    // letter case.
    return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
}

}  // namespace

FrameStartPage::FrameStartPage(StartPageParts parts)
    : parts_(std::move(parts)),
      template_(new CStartPageTemplate(&parts_.documents, parts_.frame)),
      linkHandler_(std::make_shared<const CStartPageTemplate::LinkHandler>(
          [this](const std::string& url) { FollowLink(url); })) {
    // The template gets only a weak reference. Once this object and its linkHandler_ are gone, a
    // click finds no handler, so the captured this is not used after its end.
    template_->SetLinkHandler(linkHandler_);
}

void FrameStartPage::OpenStartPage() {
    if (!parts_.settings.showStartPage) return;
    std::string text = GenerateStartPage(parts_.store);
    const std::string root = StartPageUserRoot();
    // Only a copy for the user: the window shows the text made here, so a
    // failed write cannot put an older page in front of the user.
    WriteStartPageFile(root, text);
    std::string banner = BannerPicturePath(root, parts_.installDir);
    if (CStartPageDoc* open = OpenPage()) {
        open->ShowPage(std::move(text), std::move(banner));
        open->Activate();
        return;
    }
    // The path names the document but its file is not read here; the content arrives through
    // ShowPage. The cast gives null when no document was made.
    auto* doc = dynamic_cast<CStartPageDoc*>(
        template_->CreateDocument(wxString::FromUTF8(root + kStartPageFileName), 0));
    if (doc) doc->ShowPage(std::move(text), std::move(banner));
}

bool FrameStartPage::ShowAtStartup(const std::string& commandLineFile) {
    if (!commandLineFile.empty()) return parts_.openDocument(commandLineFile) != OpenResult::None;
    // Made once the main window is up: the page is not needed to show it.
    parts_.frame->CallAfter([this] { OpenStartPage(); });
    return true;
}

CStartPageDoc* FrameStartPage::OpenPage() const {
    for (wxDocument* doc : parts_.documents.GetDocumentsVector())
        if (auto* page = dynamic_cast<CStartPageDoc*>(doc)) return page;
    return nullptr;
}

void FrameStartPage::FollowLink(const std::string& url) {
    if (auto text = StartPageLinkText(url)) {
        // The text is copied into the closure because url is only a reference and may be gone when
        // the deferred call runs.
        parts_.frame->CallAfter([this, text = *text] { HandleLink(text); });
    } else if (IsWebAddress(url)) {
        wxLaunchDefaultBrowser(wxString::FromUTF8(url));
    }
}

void FrameStartPage::HandleLink(const std::string& text) {
    HandleStartPageLink(
        text, {[this](const std::string& path) { parts_.openDocument(path); }, parts_.solutions,
               parts_.store, [this](int command) { RunCommand(command); }});
}

void FrameStartPage::RunCommand(int command) {
    const int id = WxIdOfCommand(command);
    wxUpdateUIEvent update(id);
    update.SetEventObject(parts_.frame);
    parts_.frame->ProcessWindowEvent(update);
    // Only an explicit disable stops the command: when no update handler has set a state,
    // GetSetEnabled is false and the command runs.
    if (update.GetSetEnabled() && !update.GetEnabled()) return;
    wxCommandEvent run(wxEVT_MENU, id);
    run.SetEventObject(parts_.frame);
    parts_.frame->ProcessWindowEvent(run);
}

}  // namespace corvane
