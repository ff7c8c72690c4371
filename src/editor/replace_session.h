#pragma once
// The searching and replacing behind one opening of the Find & Replace
// dialog. Find Next runs from the caret to the end of the document, then
// once from the top back to where the dialog opened.
#include <string>

#include "editor/editor_control.h"
#include "editor/search_state.h"

namespace corvane {

class ReplaceSession {
  public:
    ReplaceSession(CEditorControl& control, ReplaceHistories& histories);

    // Selects the next match; false when there is none (or the text is
    // empty). The text is recorded in the find history either way.
    bool FindNext(const std::string& text, int flags);

    enum class ReplaceOutcome { Replaced, Found, NotFound };
    // Replaces the selection when it is a match of the text (and selects the
    // following match); any other selection only leads to the next match.
    ReplaceOutcome Replace(const std::string& text, const std::string& replacement, int flags);

    // Replaces every match in the selection (or the whole document) as one
    // undo step and selects the last replacement. The number replaced, or
    // -1 when the find text is empty.
    int ReplaceAll(const std::string& text, const std::string& replacement, int flags,
                   bool inSelection);

  private:
    // Replaces the component's target; the length of the inserted text.
    int ReplaceTarget(const std::string& replacement, int flags);
    // True when the selection is exactly a match; the target then holds it.
    bool SelectionIsMatch(const std::string& text, int flags);

    CEditorControl& control_;
    ReplaceHistories& histories_;
    int searchStart_;
    bool firstPass_ = true;
};

inline constexpr char kStringNotFoundMessage[] = "String cannot be found !";
inline constexpr char kEnterFindStringMessage[] = "Enter find string";

}  // namespace corvane
