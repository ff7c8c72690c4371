#include "editor/search_state.h"

#include <algorithm>

namespace corvane {

void FindState::RecordSuccess(const std::string& text) {
    lastText = text;
    if (std::find(history.begin(), history.end(), text) != history.end()) return;
    if (history.size() >= kFindTextHistoryLimit) history.erase(history.begin());
    history.push_back(text);
}

void RecordMostRecent(std::vector<std::string>& list, const std::string& text) {
    list.erase(std::remove(list.begin(), list.end(), text), list.end());
    list.insert(list.begin(), text);
    if (list.size() > kReplaceHistoryLimit) list.resize(kReplaceHistoryLimit);
}

SearchState& ApplicationSearchState() {
    static SearchState state;
    return state;
}

}  // namespace corvane
