// Filling the class view from the worker's steps on the window's thread, a
// slice at a time, and the tree operations the steps consist of.
#include <algorithm>

#include "browse/ui/class_view.h"
#include "common/ui/wx_text.h"

namespace corvane {

namespace {

using Clock = std::chrono::steady_clock;

// The longest a slice keeps the window busy, drawing aside.
constexpr auto kSliceBudget = std::chrono::milliseconds(25);
// Items placed between two looks at the clock.
constexpr size_t kItemsPerClockCheck = 64;

bool DeadlinePassed(size_t done, Clock::time_point deadline) {
    return done % kItemsPerClockCheck == 0 && Clock::now() >= deadline;
}

}  // namespace

void CClassView::SchedulePump() {
    // A timer, not a queued call: queued calls run one after another in the
    // same round of the loop, while a timer lets input and painting in
    // between the slices.
    if (!pumpTimer_.IsRunning()) pumpTimer_.StartOnce(1);
}

void CClassView::Pump() {
    const Clock::time_point deadline = Clock::now() + kSliceBudget;
    Freeze();
    while (!steps_.empty() && Clock::now() < deadline)
        if (RunStep(steps_.front(), deadline)) steps_.pop_front();
    Thaw();
    if (!steps_.empty()) SchedulePump();
}

bool CClassView::RunStep(Step& step, Clock::time_point deadline) {
    if (!step.started) {
        step.started = true;
        step.shared =
            std::make_shared<ClassViewProject>(ClassViewProject{step.project, step.directory});
        step.projectItem = ProjectItem(step.project);
        // The project was removed meanwhile.
        if (!step.projectItem.IsOk()) return true;
        if (step.removeProject) {
            Delete(step.projectItem);
            scopes_.erase(step.project);
            return true;
        }
        if (step.removeFile) RemoveFileItems(step.projectItem, step.project, *step.removeFile);
    }
    return step.items ? RunFill(step, deadline) : RunPatch(step, deadline);
}

bool CClassView::RunFill(Step& step, Clock::time_point deadline) {
    auto& items = step.items->MutableItems();
    step.ids.resize(items.size());
    while (step.next < step.order.size()) {
        const int index = step.order[step.next++];
        ClassViewItem& item = items[static_cast<size_t>(index)];
        const wxTreeItemId parent = item.parent == ClassViewItem::kProjectItem
                                        ? step.projectItem
                                        : step.ids[static_cast<size_t>(item.parent)];
        auto* data = new ItemData(step.shared, std::move(item.entry));
        step.ids[static_cast<size_t>(index)] =
            AppendItem(parent, FromUtf8(item.text), static_cast<int>(item.image), -1, data);
        if (DeadlinePassed(step.next, deadline)) return false;
    }
    TagScopeMap<wxTreeItemId>& scopes = scopes_[step.project];
    for (const auto& [name, index] : step.items->Scopes().Pairs())
        scopes.Register(name, step.ids[static_cast<size_t>(index)]);
    Expand(step.projectItem);
    return true;
}

bool CClassView::RunPatch(Step& step, Clock::time_point deadline) {
    while (step.next < step.entries.size()) {
        InsertTag(std::move(step.entries[step.next++]), step.projectItem, step);
        if (DeadlinePassed(step.next, deadline)) return false;
    }
    return true;
}

wxTreeItemId CClassView::InsertSorted(wxTreeItemId parent, const std::string& text, int image,
                                      ItemData* data) {
    size_t before = 0;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(parent, cookie); child.IsOk();
         child = GetNextChild(parent, cookie), ++before)
        if (ClassViewTextBefore(text, Utf8(GetItemText(child)))) break;
    return InsertItem(parent, before, FromUtf8(text), image, -1, data);
}

void CClassView::InsertTag(TagEntry entry, wxTreeItemId projectItem, const Step& step) {
    TagScopeMap<wxTreeItemId>& scopes = scopes_[step.project];
    const wxTreeItemId parent = scopes.ParentFor(entry, projectItem, [&](const std::string& group) {
        return InsertSorted(projectItem, group, static_cast<int>(ClassViewImage::Group),
                            new ItemData(step.shared, std::nullopt));
    });
    const std::string text = entry.name;
    const int image = static_cast<int>(entry.image);
    auto* data = new ItemData(step.shared, std::move(entry));
    const wxTreeItemId item = InsertSorted(parent, text, image, data);
    scopes.RegisterContainer(*data->Entry(), item);
}

void CClassView::RemoveFileItems(wxTreeItemId projectItem, const std::string& project,
                                 const std::string& file) {
    std::vector<wxTreeItemId> gone;
    RemoveMatching(projectItem, file, gone);
    if (gone.empty()) return;
    std::sort(gone.begin(), gone.end(),
              [](const wxTreeItemId& a, const wxTreeItemId& b) { return a.GetID() < b.GetID(); });
    scopes_[project].Forget([&](const wxTreeItemId& item) {
        return std::binary_search(
            gone.begin(), gone.end(), item,
            [](const wxTreeItemId& a, const wxTreeItemId& b) { return a.GetID() < b.GetID(); });
    });
}

// Deletes the items of the file below parent (with their children) and the
// groups they leave empty; gone collects every deleted item. True when
// parent itself is a group left empty (its caller deletes it).
bool CClassView::RemoveMatching(wxTreeItemId parent, const std::string& file,
                                std::vector<wxTreeItemId>& gone) {
    std::vector<wxTreeItemId> children;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(parent, cookie); child.IsOk();
         child = GetNextChild(parent, cookie))
        children.push_back(child);
    bool removedAny = false;
    for (const wxTreeItemId& child : children) {
        const ItemData* data = Data(child);
        if (!data) continue;
        const bool matches = data->Entry() && data->Entry()->file == file;
        if (matches || RemoveMatching(child, file, gone)) {
            CollectSubtree(child, gone);
            Delete(child);
            removedAny = true;
        }
    }
    const ItemData* own = Data(parent);
    return removedAny && own && !own->Entry() && !ItemHasChildren(parent);
}

void CClassView::CollectSubtree(wxTreeItemId item, std::vector<wxTreeItemId>& into) const {
    into.push_back(item);
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(item, cookie); child.IsOk();
         child = GetNextChild(item, cookie))
        CollectSubtree(child, into);
}

}  // namespace corvane
