#include "editor/search_state.h"

#include <algorithm>

#include "common/text_util.h"

namespace corvane {

void FindState::RecordSuccess(const std::string& text) {
    lastText = text;
    if (std::find(history.begin(), history.end(), text) != history.end()) return;
    if (history.size() >= kFindTextHistoryLimit) history.erase(history.begin());
    history.push_back(text);
}

void RecordMostRecent(std::vector<std::string>& list, const std::string& text) {
    PutFirst(list, text, kReplaceHistoryLimit);
}

SearchState& ApplicationSearchState() {
    static SearchState state;
    return state;
}

}  // namespace corvane
