#pragma once
// The main frame's solution commands: open a solution or a single project,
// create a blank solution, save, close, insert a project, pick the active
// project, show the solution's properties.
#include <cstdint>
#include <string>

#include "project/ui/solution_command_host.h"

namespace corvane {

inline constexpr const char* kSolutionFilter = "Solution File(*.esl)|*.esl||";
inline constexpr const char* kProjectFilter = "epj(*.epj)|*.epj|All Files(*.*)|*.*||";

class SolutionCommands {
  public:
    explicit SolutionCommands(SolutionCommandHost& host);

    void OnOpenSolution();
    void OnOpenProject();
    void OnBlankSolution();
    void OnSaveSolution();
    // Close Solution; false when the user cancelled a save prompt (the
    // solution stays open). True when no solution was open.
    bool CloseSolution();
    void OnInsertProject();
    void OnSelectActiveProject();
    void OnSolutionProperty();

    // Opens a solution file: an open solution is closed first (a cancel
    // stops here), then the file loads on the solution worker.
    void OpenSolutionFile(const std::string& path);
    // Starts loading while no solution is open (the router has closed it).
    void StartOpenSolution(const std::string& path);
    // Handler of "Corvane-SolutionOpen": the loaded solution becomes the
    // open one and its last file is reopened at its line. Returns 1.
    intptr_t OnSolutionOpen(bool loaded);

  private:
    SolutionCommandHost& host_;
};

}  // namespace corvane
