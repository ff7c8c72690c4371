#pragma once
// Where a project's tag entries go in the class view: under the project item
// directly, under a kind group, or under their class, nested classes included.
// Groups are made on demand. The items are kept as a flat list with parent
// links, built off the window's thread; the window then adds them in
// AppendOrder, which puts every item's children in the tree's order.
#include <optional>
#include <string>
#include <vector>

#include "browse/tag_reader.h"
#include "browse/tag_scope_map.h"

namespace corvane {

struct ClassViewItem {
    static constexpr int kProjectItem = -1;

    std::string text;
    ClassViewImage image = ClassViewImage::Group;
    int parent = kProjectItem;      // index into the list, or kProjectItem
    std::optional<TagEntry> entry;  // none for groups
};

// The class view's alphabetical order of sibling texts: letter case counts
// only between texts that are otherwise equal.
bool ClassViewTextBefore(const std::string& a, const std::string& b);

class ProjectTagItems {
  public:
    // Room for this many entries (and a few groups).
    void Reserve(size_t entries) { items_.reserve(entries + 16); }
    // Adds the entry's item (and its group when there is none yet); returns
    // the entry's item index.
    int Insert(TagEntry entry);

    const std::vector<ClassViewItem>& items() const { return items_; }
    // For whoever takes the entries over once all are placed.
    std::vector<ClassViewItem>& MutableItems() { return items_; }
    // The texts of the items from below the project item down to the parent
    // of the given item.
    std::vector<std::string> ParentPath(int item) const;
    // Every item once, parents before their children, the children of each
    // item next to each other in ClassViewTextBefore order (equal texts in
    // the order they were inserted).
    std::vector<int> AppendOrder() const;
    const TagScopeMap<int>& Scopes() const { return scopes_; }

  private:
    int Add(ClassViewItem item);

    std::vector<ClassViewItem> items_;
    TagScopeMap<int> scopes_;
};

}  // namespace corvane
