#pragma once
// One queued change of the class view, as the worker leaves it for the
// window's thread: a project's items to append (a new project item), or
// entries to insert into a project item after removing a file's symbols.
#include <wx/treebase.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "browse/project_tag_items.h"

namespace corvane {

// What the items of one project item share.
struct ClassViewProject {
    std::string name;       // the project item's text
    std::string directory;  // ending in "/"
};

struct ClassViewStep {
    std::string project;    // the project item's text
    std::string directory;  // the project's folder, ending in "/"
    // Made when the step starts, for its items.
    std::shared_ptr<const ClassViewProject> shared;
    // A new project item's contents, AppendOrder'ed (their entries move
    // into the tree).
    std::shared_ptr<ProjectTagItems> items;
    std::vector<int> order;
    // Otherwise: the file whose symbols go first, and entries to insert.
    std::optional<std::string> removeFile;
    std::vector<TagEntry> entries;
    bool removeProject = false;

    // Progress on the window's thread.
    bool started = false;
    size_t next = 0;
    wxTreeItemId projectItem;
    std::vector<wxTreeItemId> ids;  // of items, as appended
};

// The data of a group or symbol item (solution and project items have none).
class ClassViewItemData : public wxTreeItemData {
  public:
    ClassViewItemData(std::shared_ptr<const ClassViewProject> project,
                      std::optional<TagEntry> entry)
        : project_(std::move(project)), entry_(std::move(entry)) {}

    const std::string& Project() const { return project_->name; }
    // None for a group.
    const std::optional<TagEntry>& Entry() const { return entry_; }
    // The symbol's file: the project's folder followed by the entry's file
    // (a full path as it is); "" for a group.
    std::string Path() const {
        if (!entry_) return "";
        const std::string& file = entry_->file;
        return file.empty() || file.front() == '/' ? file : project_->directory + file;
    }

  private:
    std::shared_ptr<const ClassViewProject> project_;
    std::optional<TagEntry> entry_;
};

}  // namespace corvane
