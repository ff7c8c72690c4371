#pragma once
// The three comment commands of the source view. Each acts on the lines from
// the selection start's to the selection end's (the caret line without a
// selection; a selection ending at column 0 stops at the line before) and is
// undone in one step.
#include "editor/editor_control.h"

namespace corvane {

// One line: "/*" + text + "*/". Several: "/* " on the first, " * " on the
// others and a closing line " */" after the last.
void BlockComment(CEditorControl& control);
// Every line gets "// " in front.
void StreamComment(CEditorControl& control);
// Every line longer than two characters that starts with "// " loses it.
void StreamUncomment(CEditorControl& control);

}  // namespace corvane
