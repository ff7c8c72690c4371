#pragma once
// The class view's scope map of one project: the kind groups and the classes
// and structures under which later entries go, each under its scope name.
// The first item registered under a name keeps it. Item is whatever names a
// tree item to the caller (an index, a tree control's id).
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "browse/tag_reader.h"

namespace corvane {

template <class Item>
class TagScopeMap {
  public:
    std::optional<Item> Lookup(const std::string& scope) const {
        for (const auto& [name, item] : scopes_)
            if (name == scope) return item;
        return std::nullopt;
    }

    void Register(std::string scope, Item item) { scopes_.emplace_back(std::move(scope), item); }

    // The item the entry goes under: the project item for "ROOT", its scope's
    // item, or a group made (and registered) by addGroup(text). A member of
    // a scope not seen goes to "Unknown Member" (entry.scope says so then).
    template <class AddGroup>
    Item ParentFor(TagEntry& entry, Item projectItem, AddGroup&& addGroup) {
        if (auto found = Lookup(entry.scope)) return *found;
        if (entry.scope == kRootScope) return projectItem;
        if (entry.kind == 'm') {
            entry.scope = kUnknownMemberGroup;
            if (auto found = Lookup(entry.scope)) return *found;
        }
        Item group = addGroup(entry.scope);
        Register(entry.scope, group);
        return group;
    }

    // Registers a class or structure item as the scope of its members.
    void RegisterContainer(const TagEntry& entry, Item item) {
        if (entry.container) Register(ContainerScopeName(entry), item);
    }

    // Drops the names of items that are gone.
    template <class IsGone>
    void Forget(IsGone&& isGone) {
        std::erase_if(scopes_, [&](const auto& pair) { return isGone(pair.second); });
    }

    const std::vector<std::pair<std::string, Item>>& Pairs() const { return scopes_; }
    void Clear() { scopes_.clear(); }

  private:
    std::vector<std::pair<std::string, Item>> scopes_;
};

}  // namespace corvane
