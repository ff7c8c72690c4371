#include "editor/replace_session.h"

#include <optional>

#include "common/show_message.h"
#include "editor/sci.h"
#include "editor/text_search.h"

namespace corvane {

using namespace sci;

ReplaceSession::ReplaceSession(CEditorControl& control, ReplaceHistories& histories)
    : control_(control), histories_(histories), searchStart_(control.CurrentPosition()) {}

bool ReplaceSession::FindNext(const std::string& text, int flags) {
    RecordMostRecent(histories_.find, text);
    if (text.empty()) return false;
    const int end = firstPass_ ? control_.Length() : searchStart_;
    if (SelectNextMatch(control_, text, control_.CurrentPosition(), end, flags)) return true;
    if (firstPass_) {
        firstPass_ = false;
        control_.Send(SCI_GOTOPOS, 0);
        if (SelectNextMatch(control_, text, 0, searchStart_, flags)) return true;
    }
    control_.Send(SCI_GOTOPOS, static_cast<uintptr_t>(searchStart_));
    return false;
}

bool ReplaceSession::SelectionIsMatch(const std::string& text, int flags) {
    const auto [start, end] = control_.Selection();
    if (start == end || text.empty()) return false;
    const std::optional<TextMatch> match = SearchRange(control_, text, start, end, flags);
    return match && match->start == start && match->end == end;
}

int ReplaceSession::ReplaceTarget(const std::string& replacement, int flags) {
    const unsigned message = (flags & SCFIND_REGEXP) ? SCI_REPLACETARGETRE : SCI_REPLACETARGET;
    return static_cast<int>(control_.SendText(message, replacement.size(), replacement.data()));
}

ReplaceSession::ReplaceOutcome ReplaceSession::Replace(const std::string& text,
                                                       const std::string& replacement, int flags) {
    RecordMostRecent(histories_.replace, replacement);
    if (!SelectionIsMatch(text, flags)) {
        // A selection that is no match (or an empty one) is not replaced:
        // the search starts where it begins.
        const int start = control_.Selection().first;
        control_.Send(SCI_SETSEL, static_cast<uintptr_t>(start), start);
        if (FindNext(text, flags)) return ReplaceOutcome::Found;
        ShowMessage(kStringNotFoundMessage);
        return ReplaceOutcome::NotFound;
    }
    const int start = static_cast<int>(control_.Send(SCI_GETTARGETSTART));
    const int after = start + ReplaceTarget(replacement, flags);
    control_.Send(SCI_SETSEL, static_cast<uintptr_t>(after), after);
    FindNext(text, flags);
    return ReplaceOutcome::Replaced;
}

int ReplaceSession::ReplaceAll(const std::string& text, const std::string& replacement, int flags,
                               bool inSelection) {
    if (text.empty()) {
        ShowMessage(kEnterFindStringMessage);
        return -1;
    }
    RecordMostRecent(histories_.find, text);
    RecordMostRecent(histories_.replace, replacement);
    auto [from, end] = inSelection ? control_.Selection() : std::pair{0, control_.Length()};
    int count = 0;
    TextMatch last;
    // Each replacement would be announced to the window on its own; the
    // announcements are of no use while the whole range is being replaced.
    const intptr_t announced = control_.Send(SCI_GETMODEVENTMASK);
    control_.Send(SCI_SETMODEVENTMASK, 0);
    control_.Send(SCI_BEGINUNDOACTION);
    while (from <= end) {
        const std::optional<TextMatch> match = SearchRange(control_, text, from, end, flags);
        if (!match) break;
        const int inserted = ReplaceTarget(replacement, flags);
        end += inserted - (match->end - match->start);
        from = match->start + inserted;
        last = {match->start, from};
        ++count;
        if (match->start == match->end) {
            // An empty match is passed over, or it would be found again.
            const int next = static_cast<int>(control_.Send(SCI_POSITIONAFTER, from));
            if (next == from) break;
            from = next;
        }
    }
    control_.Send(SCI_ENDUNDOACTION);
    control_.Send(SCI_SETMODEVENTMASK, static_cast<uintptr_t>(announced));
    // Selecting once at the end: a selection per match scrolls and repaints
    // for every one of them.
    if (count > 0) control_.Send(SCI_SETSEL, static_cast<uintptr_t>(last.start), last.end);
    return count;
}

}  // namespace corvane
