#pragma once
// The "Class View" pane: the symbols of every project of the open solution
// as a tree (the solution, its projects, and under each project its kind
// groups and classes with their symbols). Double-clicking a symbol opens its
// file at its line; hovering shows its source line.
//
// Every change runs as a job on one worker, in the order asked for: ctags
// runs there, in the project's folder, and the entries are placed there; the
// tree is then filled on the window's thread in slices short enough to keep
// the window answering, with drawing frozen per slice.
#include <wx/timer.h>
#include <wx/treectrl.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "browse/project_tag_items.h"
#include "browse/tag_scope_map.h"
#include "browse/ui/class_view_step.h"
#include "common/background_jobs.h"

namespace corvane {

class Solution;
struct ProjectEntry;
class TagRun;
class UiBridge;

// What the class view asks of the program around it.
class ClassViewHost {
  public:
    virtual ~ClassViewHost() = default;
    // Opens the file as a document, puts the caret on the line (counted
    // from 1) and gives the editor the focus.
    virtual void OpenAtLine(const std::string& path, int line) = 0;
};

// The text shown as the tooltip while a build is under way.
inline constexpr char kClassViewLocked[] = "Locked";

class CClassView : public wxTreeCtrl {
  public:
    CClassView(wxWindow* parent, UiBridge& bridge, ClassViewHost& host);
    ~CClassView() override;

    // The solution item, an item per project (the active one bold), and the
    // symbols of every project's sources and headers.
    void BuildClassView(const Solution& solution);
    // A project item at the end, with the symbols of its files.
    void AddProjectSymbols(const ProjectEntry& entry);
    // The symbols of these files of the project (names as the project keeps
    // them) join its item.
    void AddFileSymbols(const ProjectEntry& entry, const std::vector<std::string>& files);
    // Takes the symbols of the file (exactly as the project names it) out
    // of the project's item; a group left empty goes with them.
    void RemoveFileSymbols(const std::string& projectName, const std::string& file);
    // The file's symbols afresh: removed, parsed again, inserted.
    void RefreshFileSymbols(const ProjectEntry& entry, const std::string& file);
    void RemoveProjectItem(const std::string& projectName);
    // The project item of that text is bold, no other.
    void SetActiveProjectItem(const std::string& name);
    // Empties the tree; work still under way for it is dropped.
    void ClearClassView();
    // From a change until its symbols are all in the tree.
    bool IsBuilding() const;

  private:
    using Step = ClassViewStep;
    using ItemData = ClassViewItemData;

    // Runs work on the worker, then queues the step it filled for the tree.
    void Submit(std::function<void(Step&)> work, Step step);
    // The project's symbols from run; next starts meanwhile.
    void SubmitProject(const ProjectEntry& entry, std::shared_ptr<TagRun> run,
                       std::shared_ptr<TagRun> next);
    void SchedulePump();
    // One slice of queued steps, drawing frozen.
    void Pump();
    // True when the step is done; stops early once the deadline passed.
    bool RunStep(Step& step, std::chrono::steady_clock::time_point deadline);
    bool RunFill(Step& step, std::chrono::steady_clock::time_point deadline);
    bool RunPatch(Step& step, std::chrono::steady_clock::time_point deadline);

    wxTreeItemId ProjectItem(const std::string& name) const;
    wxTreeItemId InsertSorted(wxTreeItemId parent, const std::string& text, int image,
                              ItemData* data);
    void InsertTag(TagEntry entry, wxTreeItemId projectItem, const Step& step);
    void RemoveFileItems(wxTreeItemId projectItem, const std::string& project,
                         const std::string& file);
    bool RemoveMatching(wxTreeItemId parent, const std::string& file,
                        std::vector<wxTreeItemId>& gone);
    void CollectSubtree(wxTreeItemId item, std::vector<wxTreeItemId>& into) const;
    ItemData* Data(wxTreeItemId item) const;

    void OnActivated(wxTreeEvent& event);
    void OnToolTip(wxTreeEvent& event);

    ClassViewHost& host_;
    std::unique_ptr<WorkerJobs> jobs_;
    // Bumped by ClearClassView: jobs of an earlier tree stop and are dropped.
    std::shared_ptr<std::atomic<int>> generation_ = std::make_shared<std::atomic<int>>(0);
    std::deque<Step> steps_;
    wxTimer pumpTimer_;
    std::map<std::string, TagScopeMap<wxTreeItemId>> scopes_;  // by project item text
};

}  // namespace corvane
