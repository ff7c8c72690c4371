#include "project/ui/new_project_command.h"

#include <wx/arrstr.h>
#include <wx/choicdlg.h>

#include "common/show_message.h"
#include "project/new_project.h"
#include "project/path_parts.h"
#include "project/solution_workspace.h"
#include "shell/app_settings.h"
#include "shell/recent_lists.h"
#include "shell/settings_store.h"

namespace corvane {

int DialogWizardPages::Choose(const std::string& title, const std::string& prompt,
                              const std::vector<std::string>& choices, int initial) {
    wxArrayString items;
    for (const auto& choice : choices) items.Add(wxString::FromUTF8(choice.c_str()));
    wxSingleChoiceDialog dialog(parent_, wxString::FromUTF8(prompt.c_str()),
                                wxString::FromUTF8(title.c_str()), items);
    dialog.SetSelection(initial);
    if (runDialog_(dialog) != wxID_OK) return -1;
    return dialog.GetSelection();
}

void DialogWizardPages::Message(const std::string& text) {
    ShowMessage(text);
}

bool RunNewProjectCommand(const NewProjectContext& context) {
    if (context.workspace.IsOpen()) return false;
    DialogWizardPages pages(context.runDialog);
    const std::string folder = SuggestedProjectFolder(context.settings.lastNewProjectPath,
                                                      context.installDir, context.homeDir);
    CNewProjectDlg dialog(context.parent, JoinPath(context.installDir, kWizardFolder), folder,
                          pages, context.chooseDirectory);
    pages.SetParent(&dialog);
    if (context.runDialog(dialog) != wxID_OK) return false;

    NewProjectRequest request = dialog.Request();
    context.settings.lastNewProjectPath = request.directory;
    auto solutionPath = CreateNewProject(
        request, dialog.TakeProject(),
        [&](const std::string& dir) { return dialog.CreateWizardFiles(dir); }, context.workspace);
    if (!solutionPath) return false;
    if (context.solutionOpened) context.solutionOpened();
    AddRecentSolution(context.store, *solutionPath);
    context.store.PutText(kSettingsSection, "m_strLastNewProjectPath",
                          context.settings.lastNewProjectPath);
    return true;
}

}  // namespace corvane
