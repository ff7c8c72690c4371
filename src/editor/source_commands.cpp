#include "editor/source_commands.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "common/show_message.h"
#include "editor/sci.h"

namespace corvane {

using namespace sci;

namespace {

constexpr int kBookmarkMask = 1 << kBookmarkMarker;

// The number at the start of the text the way the dialog's edit field is
// read: leading blanks, a sign and digits; anything else counts as 0.
long LeadingNumber(const std::string& text) {
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (errno == ERANGE) return value < 0 ? LONG_MIN : LONG_MAX;
    return end == text.c_str() ? 0 : value;
}

bool TryBraceHighlight(CEditorControl& control, int position) {
    const int match = static_cast<int>(control.Send(SCI_BRACEMATCH, position));
    if (match < 0) return false;
    control.Send(SCI_BRACEHIGHLIGHT, position, match);
    return true;
}

}  // namespace

void ToggleBookmark(CEditorControl& control) {
    const int line = control.CurrentLine();
    if (control.LineHasMarker(line, kBookmarkMarker))
        control.Send(SCI_MARKERDELETE, line, kBookmarkMarker);
    else
        control.Send(SCI_MARKERADD, line, kBookmarkMarker);
}

void NextBookmark(CEditorControl& control) {
    int line =
        static_cast<int>(control.Send(SCI_MARKERNEXT, control.CurrentLine() + 1, kBookmarkMask));
    if (line < 0) line = static_cast<int>(control.Send(SCI_MARKERNEXT, 0, kBookmarkMask));
    if (line >= 0) control.GotoLineVisible(line);
}

void PreviousBookmark(CEditorControl& control) {
    int line = static_cast<int>(
        control.Send(SCI_MARKERPREVIOUS, control.CurrentLine() - 1, kBookmarkMask));
    if (line < 0) {
        const int lastLine = control.LineCount() - 1;
        line = static_cast<int>(control.Send(SCI_MARKERPREVIOUS, lastLine, kBookmarkMask));
    }
    if (line >= 0) control.GotoLineVisible(line);
}

void ClearAllBookmarks(CEditorControl& control) {
    control.Send(SCI_MARKERDELETEALL, kBookmarkMarker);
}

bool GoToLineFromText(CEditorControl& control, const std::string& text) {
    const long line = LeadingNumber(text);
    if (line == LONG_MIN || line == LONG_MAX || line - 1 < 0 || line - 1 > control.LineCount()) {
        ShowMessage("Invalid Line Number !");
        return false;
    }
    control.GotoLineVisible(static_cast<int>(line - 1));
    return true;
}

void MatchBrace(CEditorControl& control) {
    const int caret = control.CurrentPosition();
    int match = static_cast<int>(control.Send(SCI_BRACEMATCH, caret));
    if (match < 0) match = static_cast<int>(control.Send(SCI_BRACEMATCH, caret - 1));
    if (match < 0) return;
    control.Send(SCI_SETCURRENTPOS, match);
    control.Send(SCI_SETSEL, match, match + 1);
}

void HighlightBraces(CEditorControl& control) {
    const int caret = control.CurrentPosition();
    if (TryBraceHighlight(control, caret - 1)) return;
    control.Send(SCI_BRACEHIGHLIGHT, -1, -1);
    TryBraceHighlight(control, caret);
}

void ZoomIn(CEditorControl& control) {
    const int zoom = static_cast<int>(control.Send(SCI_GETZOOM));
    if (zoom < kMaximumZoom)
        control.Send(SCI_SETZOOM, zoom + 1);
    else
        ShowMessage("This is the Maximum Zoom Level !");
}

void ZoomOut(CEditorControl& control) {
    const int zoom = static_cast<int>(control.Send(SCI_GETZOOM));
    if (zoom <= kMinimumZoom)
        ShowMessage("This is the minimum Zoom Level !");
    else
        control.Send(SCI_SETZOOM, zoom - 1);
}

void ZoomDefault(CEditorControl& control) {
    control.Send(SCI_SETZOOM, 0);
}

void ConvertLineEnds(CEditorControl& control, int mode) {
    control.Send(SCI_SETEOLMODE, mode);
    control.Send(SCI_CONVERTEOLS, mode);
}

int LineEndMode(CEditorControl& control) {
    return static_cast<int>(control.Send(SCI_GETEOLMODE));
}

void ToggleLineEndView(CEditorControl& control) {
    control.Send(SCI_SETVIEWEOL, !LineEndsShown(control));
}

bool LineEndsShown(CEditorControl& control) {
    return control.Send(SCI_GETVIEWEOL) != 0;
}

void ToggleWhitespaceView(CEditorControl& control) {
    control.Send(SCI_SETVIEWWS, WhitespaceShown(control) ? 0 : 1);
}

bool WhitespaceShown(CEditorControl& control) {
    return control.Send(SCI_GETVIEWWS) != 0;
}

std::string CaretPositionText(CEditorControl& control) {
    char text[64];
    std::snprintf(text, sizeof text, "Ln %4d, Col %4d", control.CurrentLine() + 1,
                  control.DisplayColumn());
    return text;
}

bool CanCutOrCopy(CEditorControl& control) {
    auto [start, end] = control.Selection();
    return end > start;
}

void ShowLine(CEditorControl& control, int line, int marker) {
    control.GotoLineVisible(line - 1);
    if (marker >= 0) control.Send(SCI_MARKERADD, line - 1, marker);
}

void ShowDiagnosticLine(CEditorControl& control, int line, int offset) {
    control.Send(SCI_MARKERDELETEALL, kDiagnosticMarker);
    control.GotoLineVisible(line - 1);
    control.Send(SCI_MARKERADD, line - 1, kDiagnosticMarker);
    control.Send(SCI_GOTOPOS, control.PositionFromLine(line - 1) + offset);
}

void ClearDebugLine(CEditorControl& control, int line) {
    control.Send(SCI_MARKERDELETE, line - 1, kDebugLineMarker);
}

}  // namespace corvane
