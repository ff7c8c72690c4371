#pragma once
// What the solution commands need from the main frame: the workspace, the
// shared dialogs and documents, and the windows that show the solution.
#include <optional>
#include <string>

#include "project/solution_workspace.h"
#include "shell/open_document.h"

class wxDialog;
class wxWindow;

namespace corvane {

class SettingsStore;
struct AppSettings;

class SolutionCommandHost {
  public:
    virtual ~SolutionCommandHost() = default;

    virtual SolutionWorkspace& Workspace() = 0;
    virtual SettingsStore& Store() = 0;
    // The application values; the commands use and set the folder that the
    // next New Project (and blank solution) dialog offers.
    virtual AppSettings& Settings() = 0;
    virtual wxWindow* DialogParent() = 0;
    // Shows a dialog of these commands modally and returns its end code.
    virtual int RunDialog(wxDialog& dialog) = 0;
    // The shared file dialog (chosen paths joined by "|"); the filter is in
    // the "text|pattern|...||" form. False when the user cancelled.
    virtual bool ChooseFilesToOpen(std::string& paths, const std::string& title, long flags,
                                   bool open, const std::string& filter) = 0;

    // Asks to save every modified document (the usual prompts); false when
    // the user cancelled.
    virtual bool SaveModifiedDocuments() = 0;
    // Closes every document without asking.
    virtual void CloseAllDocuments() = 0;
    // The active view when it is a source view of a file on disk: its
    // document's title and caret line (from 1).
    virtual std::optional<ActiveSourceView> ActiveSourceViewInfo() = 0;
    virtual OpenResult OpenDocumentFile(const std::string& path) = 0;
    // Moves the caret of the active view to the line (from 1).
    virtual void MoveCaretToLine(int line) = 0;

    // The workspace's open solution is new (opened or created): fill the
    // solution explorer, start the class-view tags for all its projects,
    // show its name in the title.
    virtual void SolutionOpened() = 0;
    // The entry was appended (it is the active one when it is the only
    // one): add it to the solution explorer, start its class-view tags.
    virtual void ProjectInserted(ProjectEntry& entry) = 0;
    // The entry of that name is gone: take it out of the solution explorer
    // and the class view.
    virtual void ProjectRemoved(const std::string& entryName) = 0;
    // Another entry (or none, once all were removed) is active: mark it in
    // the solution explorer and rebuild the class view for it.
    virtual void ActiveProjectChanged() = 0;
    // No solution is open any more: clear the solution explorer, the class
    // view and the texts of the Build, Find(1), Find(2) and Debug panes,
    // store the recent lists, reset the title.
    virtual void SolutionClosed() = 0;
};

}  // namespace corvane
