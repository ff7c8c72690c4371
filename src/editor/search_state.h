#pragma once
// What the application remembers between searches: the last Find Text
// search with its history, and the two lists of the Find & Replace dialog.
// One state serves every source window (main thread only).
#include <string>
#include <vector>

namespace corvane {

// Find Text's history holds this many texts at most, oldest first.
inline constexpr size_t kFindTextHistoryLimit = 11;
// Each Find & Replace list holds this many texts at most, most recent first.
inline constexpr size_t kReplaceHistoryLimit = 10;

struct FindState {
    // The text of the last successful Find Text search ("" before one).
    std::string lastText;
    bool up = false;
    int flags = 0;
    std::vector<std::string> history;

    // A successful search: the text becomes the last one and, when new to
    // the history, is appended (the oldest goes when the list is full). A
    // text already listed keeps its place.
    void RecordSuccess(const std::string& text);
};

// Puts text at the front of list (taking it from where it was) and keeps
// the list to kReplaceHistoryLimit entries. Empty texts count as texts.
void RecordMostRecent(std::vector<std::string>& list, const std::string& text);

struct ReplaceHistories {
    std::vector<std::string> find;
    std::vector<std::string> replace;
};

struct SearchState {
    FindState find;
    ReplaceHistories replace;
};

SearchState& ApplicationSearchState();

}  // namespace corvane
