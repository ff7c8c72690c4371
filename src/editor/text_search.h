#pragma once
// Searching one source window with the component's target search: the
// text Find Text starts with, a search that wraps around the document, and
// Find Next repeating the last search.
#include <optional>
#include <string>

#include "editor/editor_control.h"
#include "editor/search_state.h"

namespace corvane {

struct TextMatch {
    int start = 0;
    int end = 0;
};

// Searches from start to end (backwards when start > end) with the flags.
// On a match the component's target holds it, so a replacement of the
// target uses this search's groups.
std::optional<TextMatch> SearchRange(CEditorControl& control, const std::string& text, int start,
                                     int end, int flags);

// Searches from start to end and selects the match; false when none.
bool SelectNextMatch(CEditorControl& control, const std::string& text, int start, int end,
                     int flags);

// Find Text's initial text: a short selection, else the word at the caret
// when it is longer than one character, else "".
std::string FindInitialText(CEditorControl& control);

// The search of Find Text and Find Next: from the selection down (or up),
// then once round the rest of the document; the match is selected. False,
// with nothing changed, when the text is nowhere.
bool FindWrapping(CEditorControl& control, const std::string& text, bool up, int flags);

std::string CouldNotFindMessage(const std::string& text);

// Find Next: repeats the last Find Text search, telling the user when it
// fails. False when nothing was searched yet (the caller asks for a text).
bool RepeatLastFind(CEditorControl& control, const FindState& state);

}  // namespace corvane
