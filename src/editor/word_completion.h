#pragma once
// Word completion of the source view: the words of the document that begin
// with the word before the caret (letter case ignored) offered in a list.
#include <string>
#include <vector>

#include "editor/editor_control.h"

namespace corvane {

// Letters, digits, "_" and bytes of 128 and above; not blanks, line ends or
// other ASCII punctuation.
bool IsWordChar(unsigned char ch);

// The word characters directly before the caret on its line ("" when none).
std::string WordPrefixBeforeCaret(CEditorControl& control);

// The distinct words longer than prefix that start with it (letter case
// ignored), in document order, excluding the prefix being typed.
std::vector<std::string> CompletionCandidates(CEditorControl& control, const std::string& prefix);

// The list text shown by the component: each word with the "?0" image
// suffix, sorted ignoring case, joined by blanks; "" for no words.
std::string CompletionListText(std::vector<std::string> words);

// The command: configures the list and shows the candidates, if any.
void CompleteWord(CEditorControl& control);

}  // namespace corvane
