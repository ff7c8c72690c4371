#pragma once
// Where a project's tag entries go in the class view: under the project item
// directly, under a kind group, or under their class, nested classes included.
// Groups are made on demand. The items are kept as a flat list with parent
// links; ordering siblings is left to whoever shows them.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "browse/tag_reader.h"

namespace corvane {

struct ClassViewItem {
    static constexpr int kProjectItem = -1;

    std::string text;
    ClassViewImage image = ClassViewImage::Group;
    int parent = kProjectItem;      // index into the list, or kProjectItem
    std::optional<TagEntry> entry;  // none for groups
};

class ProjectTagItems {
  public:
    // Adds the entry's item (and its group when there is none yet); returns
    // the entry's item index.
    int Insert(TagEntry entry);

    const std::vector<ClassViewItem>& items() const { return items_; }
    // The texts of the items from below the project item down to the parent
    // of the given item.
    std::vector<std::string> ParentPath(int item) const;

  private:
    std::optional<int> Lookup(const std::string& scope) const;
    int AddGroup(const std::string& text);
    int Add(ClassViewItem item);

    std::vector<ClassViewItem> items_;
    // Scope names to items; the first pair of a name wins.
    std::vector<std::pair<std::string, int>> scopes_;
};

}  // namespace corvane
