#pragma once
// The main window: an AUI MDI frame whose tabs hold the open documents.
#include <wx/aui/aui.h>
#include <wx/docview.h>

#include "shell/open_document.h"

namespace corvane {

using MainFrameBase = wxDocParentFrameAny<wxAuiMDIParentFrame>;

class CMainFrame : public MainFrameBase, public SolutionHost {
  public:
    CMainFrame(wxDocManager* manager, const wxString& title);

    // SolutionHost
    bool IsSolutionOpen() const override;
    std::string SolutionPath() const override;
    std::string ActiveProjectDirectory() const override;
    bool CloseSolution() override;
    void StartOpenSolution(const std::string& path) override;

  private:
    void BuildMenus(wxDocManager* manager);
    void OnAbout(wxCommandEvent&);
    void OnDropFiles(wxDropFilesEvent& event);
    void OnClose(wxCloseEvent& event);
};

}  // namespace corvane
