#pragma once
// The main frame's "Create New Project" command: the dialog, the wizard's
// questions, and the creation of the project with its solution.
#include <functional>
#include <string>

#include <wx/utils.h>

#include "project/ui/new_project_dialog.h"

class wxWindow;

namespace corvane {

class SettingsStore;
class SolutionWorkspace;
struct AppSettings;

struct NewProjectContext {
    SolutionWorkspace& workspace;
    SettingsStore& store;
    // Its lastNewProjectPath is the directory the dialog offers (see
    // SuggestedProjectFolder), and becomes the one the user typed.
    AppSettings& settings;
    std::string installDir;  // the wizards are in its "AppWz" folder
    wxWindow* parent = nullptr;
    // Shows the dialog and every question of the wizard modally.
    DialogRunner runDialog;
    // The workspace's open solution is the new one: fill the solution
    // explorer, start the class view's tags, show its name in the title.
    std::function<void()> solutionOpened;
    // The folder chooser of "Browse.."; the toolkit's when not set.
    DirectoryChooser chooseDirectory;
    // Offered when no folder was used before.
    std::string homeDir = wxGetHomeDir().utf8_string();
};

// The wizard's questions as dialogs shown through a DialogRunner.
class DialogWizardPages : public WizardPages {
  public:
    explicit DialogWizardPages(DialogRunner runDialog) : runDialog_(std::move(runDialog)) {}
    void SetParent(wxWindow* parent) { parent_ = parent; }
    int Choose(const std::string& title, const std::string& prompt,
               const std::vector<std::string>& choices, int initial) override;
    void Message(const std::string& text) override;

  private:
    DialogRunner runDialog_;
    wxWindow* parent_ = nullptr;
};

// Runs the command while no solution is open. True when a project was
// created; its solution is then open, first in the recent-solution list, and
// its directory is stored as m_strLastNewProjectPath.
bool RunNewProjectCommand(const NewProjectContext& context);

}  // namespace corvane
