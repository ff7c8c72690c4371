#include "browse/project_tag_items.h"

#include <algorithm>

namespace corvane {

std::optional<int> ProjectTagItems::Lookup(const std::string& scope) const {
    for (const auto& [name, item] : scopes_)
        if (name == scope) return item;
    return std::nullopt;
}

int ProjectTagItems::Add(ClassViewItem item) {
    items_.push_back(std::move(item));
    return static_cast<int>(items_.size()) - 1;
}

int ProjectTagItems::AddGroup(const std::string& text) {
    const int group = Add({text, ClassViewImage::Group, ClassViewItem::kProjectItem, std::nullopt});
    scopes_.emplace_back(text, group);
    return group;
}

int ProjectTagItems::Insert(TagEntry entry) {
    std::optional<int> parent = Lookup(entry.scope);
    if (!parent && entry.scope == "ROOT") {
        parent = ClassViewItem::kProjectItem;
    } else if (!parent && entry.kind == 'm') {
        // A member of a class not seen (yet): ctags names classes inside a
        // namespace with it, but the class itself carries no class scope.
        entry.scope = "Unknown Member";
        parent = Lookup(entry.scope);
        if (!parent) parent = AddGroup(entry.scope);
    } else if (!parent) {
        parent = AddGroup(entry.scope);
    }
    // Classes and structures are scopes themselves, named like ctags names
    // them in their members' class: field.
    const bool container = entry.container;
    std::string scopeName;
    if (container) scopeName = entry.scope == "ROOT" ? entry.name : entry.scope + "::" + entry.name;
    const int item = Add({entry.name, entry.image, *parent, std::move(entry)});
    if (container) scopes_.emplace_back(std::move(scopeName), item);
    return item;
}

std::vector<std::string> ProjectTagItems::ParentPath(int item) const {
    std::vector<std::string> path;
    for (int at = items_.at(static_cast<size_t>(item)).parent; at != ClassViewItem::kProjectItem;
         at = items_[static_cast<size_t>(at)].parent)
        path.push_back(items_[static_cast<size_t>(at)].text);
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace corvane
