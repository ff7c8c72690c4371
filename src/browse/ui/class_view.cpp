/*
 * Fills and serves the class view's tree by turning each change into a step that passes through a
 * single worker. The public methods, on the window's thread, build a step and hand it to Submit,
 * whose job runs ctags and places the entries; the finished step then joins steps_, which the
 * timer-driven Pump works off in slices. A generation counter shared with the jobs ties each step
 * to the tree it was made for. Clearing the tree bumps it, so work still under way stops and its
 * result is discarded.
 */
#include "browse/ui/class_view.h"

#include "browse/tag_run.h"
#include "browse/ui/class_view_images.h"
#include "common/ui/wx_text.h"
#include "project/solution.h"

namespace corvane {

namespace {

// The names ctags gets for a project: its sources, then its headers.
std::vector<std::string> ProjectFileNames(const Project& project) {
    // The order counts: entries come back in file order, so those of the sources precede those of
    // the headers.
    std::vector<std::string> files;
    for (const auto& source : project.sourceFiles) files.push_back(source.name);
    files.insert(files.end(), project.headerFiles.begin(), project.headerFiles.end());
    return files;
}

// The project item's contents in the order the tree shows them.
void PlaceProjectEntries(ClassViewStep& step, std::vector<TagEntry> entries) {
    auto items = std::make_shared<ProjectTagItems>();
    items->Reserve(entries.size());
    for (TagEntry& entry : entries) items->Insert(std::move(entry));
    // The order is taken first, since the next line moves items away and leaves it null.
    step.order = items->AppendOrder();
    step.items = std::move(items);
}

// The stop test a ctags run of the current tree polls.
std::function<bool()> StoppedTest(std::shared_ptr<std::atomic<int>> current) {
    // Read when the job is submitted, not when it runs: a job waiting behind others would
    // otherwise take the new generation for its own. Captured at 3, the test turns true once a
    // clear makes it 4. The counter is shared, so the test needs no view.
    const int generation = current->load();
    return [current, generation] { return current->load() != generation; };
}

}  // namespace

CClassView::CClassView(wxWindow* parent, UiBridge& bridge, ClassViewHost& host)
    : wxTreeCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                 wxTR_DEFAULT_STYLE | wxBORDER_NONE),
      host_(host),
      jobs_(std::make_unique<WorkerJobs>(bridge)) {
    // The control owns the list from here; ClassViewImage values are the indexes into it.
    AssignImageList(CreateClassViewImageList());
    pumpTimer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Pump(); });
    Bind(wxEVT_TREE_ITEM_ACTIVATED, &CClassView::OnActivated, this);
    Bind(wxEVT_TREE_ITEM_GETTOOLTIP, &CClassView::OnToolTip, this);
}

CClassView::~CClassView() {
    // A ctags run under way ends; the worker is joined before the tree goes.
    generation_->fetch_add(1);
    // Only after the bump: joining first would wait for ctags to finish its whole run.
    jobs_.reset();
}

// The step is shared by both callbacks: the worker fills it, then the second one moves it into the
// queue. An empty work is allowed and passes the step through unchanged.
void CClassView::Submit(std::function<void(Step&)> work, Step step) {
    auto shared = std::make_shared<Step>(std::move(step));
    const int generation = generation_->load();
    auto current = generation_;
    jobs_->Submit(
        [shared, work = std::move(work), current, generation] {
            if (current->load() == generation && work) work(*shared);
        },
        [this, shared, current, generation] {
            // Checked again because the tree may have been cleared while the work ran.
            if (current->load() != generation) return;
            steps_.push_back(std::move(*shared));
            SchedulePump();
        });
}

void CClassView::BuildClassView(const Solution& solution) {
    // Must come before any Submit or StoppedTest below, since its bump would make their jobs
    // stale.
    ClearClassView();
    const wxTreeItemId root =
        AddRoot(FromUtf8(solution.name), static_cast<int>(ClassViewImage::Solution));
    std::vector<const ProjectEntry*> entries;
    for (const auto& entry : solution.projects) {
        const wxTreeItemId item =
            AppendItem(root, FromUtf8(entry->name), static_cast<int>(ClassViewImage::Project));
        if (entry.get() == solution.ActiveEntry()) SetItemBold(item);
        // A project that is not loaded keeps its bare item and gets no symbols.
        if (entry->project) entries.push_back(entry.get());
    }
    Expand(root);
    // Each project's ctags starts while the project before it is read and
    // placed.
    std::vector<std::shared_ptr<TagRun>> runs;
    for (const ProjectEntry* entry : entries)
        runs.push_back(
            std::make_shared<TagRun>(entry->project->directory, ProjectFileNames(*entry->project)));
    // With projects A, B and C, A's job starts B's ctags and then reads A; B's job starts C's and
    // finds its own already started. The last has no next.
    for (size_t i = 0; i < entries.size(); ++i)
        SubmitProject(*entries[i], runs[i], i + 1 < runs.size() ? runs[i + 1] : nullptr);
}

void CClassView::AddProjectSymbols(const ProjectEntry& entry) {
    const wxTreeItemId root = GetRootItem();
    if (!root.IsOk() || !entry.project) return;
    AppendItem(root, FromUtf8(entry.name), static_cast<int>(ClassViewImage::Project));
    SubmitProject(
        entry, std::make_shared<TagRun>(entry.project->directory, ProjectFileNames(*entry.project)),
        nullptr);
}

void CClassView::SubmitProject(const ProjectEntry& entry, std::shared_ptr<TagRun> run,
                               std::shared_ptr<TagRun> next) {
    Step step;
    // Name and directory are copied, as the job runs after this call has returned.
    step.project = entry.name;
    step.directory = entry.project->directory;
    auto stopped = StoppedTest(generation_);
    Submit(
        [run, next, stopped](Step& s) mutable {
            if (next) next->Start();
            PlaceProjectEntries(s, run->Finish(stopped));
            run.reset();
        },
        std::move(step));
}

void CClassView::AddFileSymbols(const ProjectEntry& entry, const std::vector<std::string>& files) {
    if (!entry.project || files.empty()) return;
    Step step;
    step.project = entry.name;
    step.directory = entry.project->directory;
    auto stopped = StoppedTest(generation_);
    Submit([files, stopped](Step& s) { s.entries = ParseFiles(s.directory, files, stopped); },
           std::move(step));
}

void CClassView::RemoveFileSymbols(const std::string& projectName, const std::string& file) {
    Step step;
    step.project = projectName;
    step.removeFile = file;
    // Nothing to parse, yet it goes through the worker so that it lands behind earlier steps that
    // may still add this file's symbols.
    Submit({}, std::move(step));
}

void CClassView::RefreshFileSymbols(const ProjectEntry& entry, const std::string& file) {
    if (!entry.project) return;
    Step step;
    step.project = entry.name;
    step.directory = entry.project->directory;
    // Removal and new entries travel in one step, so the old symbols stay visible while ctags
    // runs.
    step.removeFile = file;
    auto stopped = StoppedTest(generation_);
    Submit([file, stopped](Step& s) { s.entries = ParseFiles(s.directory, {file}, stopped); },
           std::move(step));
}

void CClassView::RemoveProjectItem(const std::string& projectName) {
    Step step;
    step.project = projectName;
    step.removeProject = true;
    Submit({}, std::move(step));
}

void CClassView::SetActiveProjectItem(const std::string& name) {
    const wxTreeItemId root = GetRootItem();
    if (!root.IsOk()) return;
    wxTreeItemIdValue cookie;
    // Goes by item text, so projects sharing a name all turn bold.
    for (wxTreeItemId item = GetFirstChild(root, cookie); item.IsOk();
         item = GetNextChild(root, cookie))
        SetItemBold(item, Utf8(GetItemText(item)) == name);
}

void CClassView::ClearClassView() {
    generation_->fetch_add(1);
    pumpTimer_.Stop();
    steps_.clear();
    // The scopes hold ids of tree items, which the next line invalidates.
    scopes_.clear();
    DeleteAllItems();
}

bool CClassView::IsBuilding() const {
    // A change is either with the worker or waiting in steps_ to be put into the tree.
    return jobs_->Busy() || !steps_.empty();
}

void CClassView::OnActivated(wxTreeEvent& event) {
    const ItemData* data = Data(event.GetItem());
    if (!data || !data->Entry() || data->Path().empty()) {
        event.Skip();  // expands or collapses
        return;
    }
    host_.OpenAtLine(data->Path(), data->Entry()->line);
}

void CClassView::OnToolTip(wxTreeEvent& event) {
    if (IsBuilding()) {
        event.SetToolTip(kClassViewLocked);
        return;
    }
    const ItemData* data = Data(event.GetItem());
    if (!data) {
        event.Veto();  // the solution and the projects have none
        return;
    }
    event.SetToolTip(data->Entry() ? FromUtf8(TagTooltip(*data->Entry())) : wxString());
}

// The first project item with that text, or an invalid id when there is no tree or no match.
wxTreeItemId CClassView::ProjectItem(const std::string& name) const {
    const wxTreeItemId root = GetRootItem();
    if (!root.IsOk()) return {};
    wxTreeItemIdValue cookie;
    for (wxTreeItemId item = GetFirstChild(root, cookie); item.IsOk();
         item = GetNextChild(root, cookie))
        if (Utf8(GetItemText(item)) == name) return item;
    return {};
}

CClassView::ItemData* CClassView::Data(wxTreeItemId item) const {
    // The cast relies on every data object set on an item being an ItemData; items appended
    // without data give null.
    return item.IsOk() ? static_cast<ItemData*>(GetItemData(item)) : nullptr;
}

}  // namespace corvane
