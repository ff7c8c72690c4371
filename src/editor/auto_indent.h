#pragma once
// Indentation while typing: a new line takes the previous line's indentation
// (one step more after "{" or ":" in Smart mode) and continues a "//" or
// block comment; in Smart mode "}" takes one step off its line.
#include "editor/editor_control.h"

namespace corvane {

enum IndentModeValue : int { kIndentNone = 0, kIndentPrevious = 1, kIndentSmart = 2 };

// Called with every character the user adds; does nothing in mode None.
void AutoIndent(CEditorControl& control, int ch);

// Sets the line's indentation, keeping the selection on the same text.
void SetLineIndentation(CEditorControl& control, int line, int indent);

}  // namespace corvane
