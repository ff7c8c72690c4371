// The solution, build and search commands of the main frame's menus and toolbars.
#include "builder/build_goals.h"
#include "builder/ui/user_command_dialog.h"
#include "project/project.h"
#include "project/ui/frame_project_commands.h"
#include "project/ui/frame_solution_hosts.h"
#include "project/ui/new_project_command.h"
#include "project/ui/solution_commands.h"
#include "search/ui/frame_find_in_files.h"
#include "shell/ui/command_ids.h"
#include "shell/ui/main_frame.h"

namespace corvane {

// solutionCommands_ must be set before this runs: s refers to the object itself, so the handlers
// bound through it keep using that object even if the member is later given another. The handlers
// that capture this read their member when the command arrives instead.
void CMainFrame::BindSolutionAndBuildCommands() {
    SolutionCommands& s = *solutionCommands_;
    BindCommand(cmd::OpenSolution, [&s] { s.OnOpenSolution(); });
    BindCommand(cmd::OpenProject, [&s] { s.OnOpenProject(); });
    BindCommand(cmd::BlankSolution, [&s] { s.OnBlankSolution(); });
    BindCommand(cmd::SaveSolution, [&s] { s.OnSaveSolution(); });
    BindCommand(cmd::CloseSolution, [&s] { s.CloseSolution(); });
    BindCommand(cmd::InsertProject, [&s] { s.OnInsertProject(); });
    BindCommand(cmd::SetActiveProject, [&s] { s.OnSelectActiveProject(); });
    BindCommand(cmd::SolutionProperties, [&s] { s.OnSolutionProperty(); });
    BindCommand(cmd::ProjectSettings, [this] { projectCommands_->OnProjectSettings(); });
    BindCommand(cmd::ProjectFiles, [this] { projectCommands_->OnProjectFiles(); });
    BindCommand(cmd::NewProject, [this] {
        RunNewProjectCommand({*workspace_, context_.store, context_.settings, context_.installDir,
                              this, [](wxDialog& d) { return d.ShowModal(); },
                              [this] { solutionCommandHost_->SolutionOpened(); }});
    });

    // The id is captured by value because the handler outlives its turn of the loop. The result of
    // GoalOfCommand is dereferenced unchecked, so an id added to this list needs a goal there too.
    for (int id : {cmd::BuildProject, cmd::CompileFile, cmd::CleanAll, cmd::RebuildAll,
                   cmd::BuildBinary, cmd::BuildHex, cmd::BuildDisassembly})
        BindCommand(id, [this, id] { buildCommands_->Run(*GoalOfCommand(id)); });
    // One command serves two jobs. While a search runs, the command stops that search and leaves a
    // build alone; the build is stopped by giving the command again once IsSearching is false.
    BindCommand(cmd::StopBuild, [this] {
        if (findInFiles_->IsSearching())
            findInFiles_->Stop();
        else
            buildCommands_->Stop();
    });
    BindCommand(cmd::FindInFiles, [this] { findInFiles_->Run(); });
    BindCommand(cmd::UserCommandAfterBuild, [this] {
        if (Project* project = workspace_->ActiveProject()) EditUserCommand(this, *project);
    });
}

}  // namespace corvane
