#include "editor/text_search.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "common/show_message.h"
#include "editor/sci.h"
#include "editor/word_completion.h"

namespace corvane {

using namespace sci;

namespace {

// A selection this long or longer is not offered as the text to find.
constexpr size_t kMaxInitialSelection = 200;
constexpr int kMaxCaretLine = 1000;

bool WordByte(const std::string& line, int i) {
    return IsWordChar(static_cast<unsigned char>(line[static_cast<size_t>(i)]));
}

}  // namespace

std::optional<TextMatch> SearchRange(CEditorControl& control, const std::string& text, int start,
                                     int end, int flags) {
    control.Send(SCI_SETTARGETSTART, static_cast<uintptr_t>(start));
    control.Send(SCI_SETTARGETEND, static_cast<uintptr_t>(end));
    control.Send(SCI_SETSEARCHFLAGS, static_cast<uintptr_t>(flags));
    const intptr_t found = control.SendText(SCI_SEARCHINTARGET, text.size(), text.data());
    if (found < 0) return std::nullopt;
    return TextMatch{static_cast<int>(control.Send(SCI_GETTARGETSTART)),
                     static_cast<int>(control.Send(SCI_GETTARGETEND))};
}

bool SelectNextMatch(CEditorControl& control, const std::string& text, int start, int end,
                     int flags) {
    const std::optional<TextMatch> match = SearchRange(control, text, start, end, flags);
    if (!match) return false;
    control.Send(SCI_SETSEL, static_cast<uintptr_t>(match->start), match->end);
    return true;
}

std::string FindInitialText(CEditorControl& control) {
    const std::string selected = control.SelectedText();
    if (!selected.empty() && selected.size() < kMaxInitialSelection) return selected;

    std::vector<char> buffer(kMaxCaretLine + 1, '\0');
    const int caret = static_cast<int>(
        control.Send(SCI_GETCURLINE, kMaxCaretLine, reinterpret_cast<intptr_t>(buffer.data())));
    const std::string line(buffer.data(), strnlen(buffer.data(), kMaxCaretLine));
    const int length = static_cast<int>(line.size());
    if (caret < 0 || caret >= length || !WordByte(line, caret)) return "";
    int start = caret;
    while (start > 0 && WordByte(line, start - 1)) --start;
    int end = caret + 1;
    while (end < length && WordByte(line, end)) ++end;
    return end - start > 1 ? line.substr(static_cast<size_t>(start), end - start) : "";
}

bool FindWrapping(CEditorControl& control, const std::string& text, bool up, int flags) {
    const int length = control.Length();
    if (up) {
        const int from = std::max(0, control.Selection().first - 1);
        return SelectNextMatch(control, text, from, 0, flags) ||
               SelectNextMatch(control, text, length, from, flags);
    }
    const int caret = control.CurrentPosition();
    return SelectNextMatch(control, text, caret, length, flags) ||
           SelectNextMatch(control, text, 0, caret, flags);
}

std::string CouldNotFindMessage(const std::string& text) {
    return "Could not find the string '" + text + "'.";
}

bool RepeatLastFind(CEditorControl& control, const FindState& state) {
    if (state.lastText.empty()) return false;
    if (!FindWrapping(control, state.lastText, state.up, state.flags))
        ShowMessage(CouldNotFindMessage(state.lastText));
    return true;
}

}  // namespace corvane
