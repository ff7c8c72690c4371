#include "browse/project_tag_items.h"

#include <strings.h>

#include <algorithm>

namespace corvane {

bool ClassViewTextBefore(const std::string& a, const std::string& b) {
    const int folded = strcasecmp(a.c_str(), b.c_str());
    return folded != 0 ? folded < 0 : a < b;
}

int ProjectTagItems::Add(ClassViewItem item) {
    items_.push_back(std::move(item));
    return static_cast<int>(items_.size()) - 1;
}

int ProjectTagItems::Insert(TagEntry entry) {
    const int parent =
        scopes_.ParentFor(entry, ClassViewItem::kProjectItem, [this](const std::string& text) {
            return Add({text, ClassViewImage::Group, ClassViewItem::kProjectItem, std::nullopt});
        });
    const ClassViewImage image = entry.image;
    std::string text = entry.name;
    const int item = Add({std::move(text), image, parent, std::nullopt});
    scopes_.RegisterContainer(entry, item);
    items_[static_cast<size_t>(item)].entry = std::move(entry);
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

std::vector<int> ProjectTagItems::AppendOrder() const {
    // Children of each item (index + 1; 0 is the project item).
    std::vector<std::vector<int>> children(items_.size() + 1);
    for (size_t i = 0; i < items_.size(); ++i)
        children[static_cast<size_t>(items_[i].parent + 1)].push_back(static_cast<int>(i));
    for (auto& list : children)
        std::stable_sort(list.begin(), list.end(), [this](int a, int b) {
            return ClassViewTextBefore(items_[static_cast<size_t>(a)].text,
                                       items_[static_cast<size_t>(b)].text);
        });
    std::vector<int> order;
    order.reserve(items_.size());
    std::vector<int> stack(children[0].rbegin(), children[0].rend());
    while (!stack.empty()) {
        const int item = stack.back();
        stack.pop_back();
        order.push_back(item);
        const auto& own = children[static_cast<size_t>(item + 1)];
        stack.insert(stack.end(), own.rbegin(), own.rend());
    }
    return order;
}

}  // namespace corvane
