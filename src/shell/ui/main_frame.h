#pragma once
// The main window: an AUI MDI frame whose tabs hold the open documents.
#include <wx/aui/aui.h>
#include <wx/docview.h>

#include <memory>

#include "project/solution_workspace.h"
#include "shell/open_document.h"

namespace corvane {

class SettingsStore;
class UiBridge;

using MainFrameBase = wxDocParentFrameAny<wxAuiMDIParentFrame>;

class CMainFrame : public MainFrameBase, public SolutionHost {
  public:
    CMainFrame(wxDocManager* manager, const wxString& title, UiBridge& bridge,
               SettingsStore& store);
    ~CMainFrame() override;

    SolutionWorkspace& Workspace() { return *workspace_; }
    // "" means the build shell, make and the cross tools come from the search path.
    const std::string& ToolchainRoot() const { return toolchainRoot_; }

    // SolutionHost
    bool IsSolutionOpen() const override;
    std::string SolutionPath() const override;
    std::string ActiveProjectDirectory() const override;
    bool CloseSolution() override;
    void StartOpenSolution(const std::string& path) override;

  private:
    intptr_t OnSolutionOpen(bool loaded);
    void BuildMenus(wxDocManager* manager);
    void OnAbout(wxCommandEvent&);
    void OnDropFiles(wxDropFilesEvent& event);
    void OnClose(wxCloseEvent& event);

    std::unique_ptr<RecentSolutionList> recentSolutions_;
    std::unique_ptr<SolutionWorkspace> workspace_;
    std::string toolchainRoot_;
};

}  // namespace corvane
