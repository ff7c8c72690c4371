#pragma once
// The main frame's side of solutions without its windows: whether a solution
// is open, which one, its active project, and the model steps of the
// solution commands. The frame calls these and then updates its windows
// (solution explorer, class view, documents, output panes) as each says.
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "common/ui_bridge.h"
#include "project/solution.h"

namespace corvane {

// The recent-solution list of the settings store.
class RecentSolutionList {
  public:
    virtual ~RecentSolutionList() = default;
    virtual void AddRecentSolution(const std::string& path) = 0;
    virtual void RemoveRecentSolution(const std::string& path) = 0;
};

// What the frame does after a solution opened: reopen this file (when not
// empty) and move the caret to the line.
struct OpenedSolution {
    std::string lastOpenedFile;
    int lastOpenedLine = 0;
};

// Asked when closing a solution some of which could not be saved.
inline constexpr char kDiscardUnsavedQuestion[] =
    "Some of the solution could not be saved.\nClose it anyway and lose those changes?";

class SolutionWorkspace {
  public:
    // The bridge must outlive every load started here (a load still running
    // at exit is not waited for).
    SolutionWorkspace(UiBridge& bridge, RecentSolutionList& recent);
    ~SolutionWorkspace();
    SolutionWorkspace(const SolutionWorkspace&) = delete;
    SolutionWorkspace& operator=(const SolutionWorkspace&) = delete;

    bool IsOpen() const { return solution_ != nullptr; }
    Solution* OpenSolution() const { return solution_.get(); }
    Project* ActiveProject() const { return solution_ ? solution_->ActiveProject() : nullptr; }
    bool IsLoading() const { return loading_ != nullptr; }

    // Starts loading the solution file on a worker; its "Corvane-SolutionOpen"
    // handler calls FinishOpen. The frame closes an open solution first.
    // False (nothing started) while a solution is open or another one loads.
    bool BeginOpen(const std::string& path);
    // Directory of the solution that BeginOpen last started to load (the
    // next New Project dialog starts there). Kept apart from the load, which
    // may already have ended on its worker.
    const std::string& OpeningDirectory() const { return openingDirectory_; }
    // On success the solution becomes open with its active project's folder as
    // the current directory and joins the recent list. On failure the user is
    // told, the path leaves the recent list and no solution is open.
    std::optional<OpenedSolution> FinishOpen(bool loaded);
    // Waits for the load worker to end (headless runs and tests).
    void WaitForLoader();

    // Creates, saves and opens a solution without projects in dir (or in a
    // new sub-folder dir/name). False when nothing was created.
    bool CreateBlankSolution(const std::string& dir, const std::string& name, bool makeDirectory);

    // Open Project: the solution file beside the project, written when it is
    // missing. Nothing when the user declines to open an existing one or it
    // cannot be written (both reported).
    std::optional<std::string> SolutionFileForProject(const std::string& projectFilePath);

    // Opens the project file and appends it to the open solution (active
    // when it is the first). Nothing, after a message, when it is already
    // there or is not a project file.
    ProjectEntry* InsertProject(const std::string& projectFilePath);

    // Makes the entry at index active with its folder current; false when
    // nothing changed.
    bool SelectActive(int index);
    // Removes the entry at index; returns the position the selection moves to.
    int RemoveProject(int index);

    void Save(const std::optional<ActiveSourceView>& view);
    // Saves and drops the open solution. The frame has asked about modified
    // documents before and closes them after. When something could not be
    // saved the user decides whether to drop it all the same: false when the
    // solution stays open.
    bool Close(const std::optional<ActiveSourceView>& view);

    // Makes a solution built elsewhere (the new-project flow) the open one.
    void SetOpenSolution(std::unique_ptr<Solution> solution);

  private:
    UiBridge& bridge_;
    RecentSolutionList& recent_;
    std::shared_ptr<Solution> solution_;
    std::shared_ptr<Solution> loading_;
    std::string openingDirectory_;
    std::thread loader_;
};

}  // namespace corvane
