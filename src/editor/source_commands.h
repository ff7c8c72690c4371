#pragma once
// The source view's editing commands that need no dialog: bookmarks, go to
// line, brace matching, zoom, line ends, the caret position text, and the
// line operations the debugger and output panes use (lines counted from 1
// where the user or the debugger sees them).
#include <string>

#include "editor/editor_control.h"

namespace corvane {

inline constexpr int kMaximumZoom = 20;
inline constexpr int kMinimumZoom = -10;

void ToggleBookmark(CEditorControl& control);
// Next/previous bookmark from the caret line, wrapping around the document.
void NextBookmark(CEditorControl& control);
void PreviousBookmark(CEditorControl& control);
void ClearAllBookmarks(CEditorControl& control);

// The Go To Line dialog's text, a line counted from 1. Anything outside 1 to
// the line count + 1 is refused with "Invalid Line Number !" (false).
bool GoToLineFromText(CEditorControl& control, const std::string& text);

void MatchBrace(CEditorControl& control);
// Highlights the brace before or at the caret and its partner.
void HighlightBraces(CEditorControl& control);

// Zoom limits are told with the messages of the limits.
void ZoomIn(CEditorControl& control);
void ZoomOut(CEditorControl& control);
void ZoomDefault(CEditorControl& control);

// Sets the line-end mode (SC_EOL_*) and converts every line end to it.
void ConvertLineEnds(CEditorControl& control, int mode);
int LineEndMode(CEditorControl& control);
void ToggleLineEndView(CEditorControl& control);
bool LineEndsShown(CEditorControl& control);
void ToggleWhitespaceView(CEditorControl& control);
bool WhitespaceShown(CEditorControl& control);

// "Ln %4d, Col %4d" for the caret (display column, so tabs count as their width).
std::string CaretPositionText(CEditorControl& control);

bool CanCutOrCopy(CEditorControl& control);

// Moves the caret to the line (from 1) and, for marker >= 0, marks it.
void ShowLine(CEditorControl& control, int line, int marker);
// Puts the caret on the line (from 1) at the byte offset in it and marks it
// as the line of the diagnostic; the mark leaves the line marked before.
void ShowDiagnosticLine(CEditorControl& control, int line, int offset);
// Removes the current-line arrow from the line (from 1).
void ClearDebugLine(CEditorControl& control, int line);

}  // namespace corvane
