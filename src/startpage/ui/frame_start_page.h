#pragma once
// The main frame's start page: the template that opens it, OpenStartPage
// with its refresh of a page already open, and the page's links, which open
// files and solutions and run the frame's commands.
#include <functional>
#include <memory>
#include <string>

#include "shell/open_document.h"

class wxAuiMDIParentFrame;
class wxDocManager;

namespace corvane {

class CStartPageDoc;
class CStartPageTemplate;
class SettingsStore;
struct AppSettings;

struct StartPageParts {
    wxDocManager& documents;
    // Holds the page's window and receives its commands.
    wxAuiMDIParentFrame* frame;
    SettingsStore& store;
    const AppSettings& settings;
    std::string installDir;  // ends in "/"
    std::function<OpenResult(const std::string& path)> openDocument;
    SolutionHost& solutions;
};

class FrameStartPage {
  public:
    // Registers the start-page template with the document manager.
    explicit FrameStartPage(StartPageParts parts);
    FrameStartPage(const FrameStartPage&) = delete;
    FrameStartPage& operator=(const FrameStartPage&) = delete;

    // Unless ShowStartPage is off: makes the page from the store now, writes
    // its file (best effort) and shows it, in the page already open if
    // there is one, else in a new document window.
    void OpenStartPage();
    // Start-up: opens the file named on the command line, or shows the start
    // page when none is named. False when the named file could not be opened.
    bool ShowAtStartup(const std::string& commandLineFile);
    // The open start page; nullptr when none is open.
    CStartPageDoc* OpenPage() const;

  private:
    // A clicked link or button of the page: the page's own links are carried
    // out once the click is over (they may close the page's window), web
    // addresses go to the desktop's browser, anything else is ignored.
    void FollowLink(const std::string& url);
    void HandleLink(const std::string& text);
    // Runs a frame command as its menu item would, unless it is disabled now.
    void RunCommand(int command);

    StartPageParts parts_;
    CStartPageTemplate* template_;  // kept by the document manager
    std::shared_ptr<const std::function<void(const std::string&)>> linkHandler_;
};

}  // namespace corvane
