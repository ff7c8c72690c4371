#include "editor/auto_indent.h"

#include <algorithm>
#include <string>

#include "editor/sci.h"

namespace corvane {

using namespace sci;

namespace {

int IndentStep(CEditorControl& control) {
    const int indent = static_cast<int>(control.Send(SCI_GETINDENT));
    return indent != 0 ? indent : static_cast<int>(control.Send(SCI_GETTABWIDTH));
}

int MovedPosition(int position, int before, int after) {
    const int delta = after - before;
    if (after > before) return position >= before ? position + delta : position;
    if (position < after) return position;
    return position < before ? after : position + delta;
}

// Searches backwards from `from` to the document start; -1 when absent.
// The search flags and target are restored, as find and replace keep theirs
// in the component.
int FindBackwards(CEditorControl& control, int from, const char* text) {
    const intptr_t flags = control.Send(SCI_GETSEARCHFLAGS);
    const intptr_t targetStart = control.Send(SCI_GETTARGETSTART);
    const intptr_t targetEnd = control.Send(SCI_GETTARGETEND);
    control.Send(SCI_SETSEARCHFLAGS, 0);
    control.Send(SCI_SETTARGETSTART, from);
    control.Send(SCI_SETTARGETEND, 0);
    const int found = static_cast<int>(
        control.SendText(SCI_SEARCHINTARGET, std::char_traits<char>::length(text), text));
    control.Send(SCI_SETSEARCHFLAGS, flags);
    control.Send(SCI_SETTARGETSTART, targetStart);
    control.Send(SCI_SETTARGETEND, targetEnd);
    return found;
}

void InsertAtCaret(CEditorControl& control, int position, const char* text, int caretOffset) {
    control.SendText(SCI_INSERTTEXT, position, text);
    control.Send(SCI_SETSEL, position + caretOffset, position + caretOffset);
}

void ContinueComment(CEditorControl& control, int previousLine) {
    std::string text = control.LineText(previousLine);
    if (!text.empty()) text.pop_back();
    text.erase(0, text.find_first_not_of(" \t"));
    if (text.empty()) return;
    const int caret = control.CurrentPosition();
    if (text.size() > 1 && text.starts_with("//")) {
        InsertAtCaret(control, caret, "// ", 3);
        return;
    }
    if (!text.starts_with("*") && !text.starts_with("/*")) return;
    const int open = FindBackwards(control, caret, "/*");
    if (open < 0) return;
    const int close = FindBackwards(control, caret, "*/");
    if (close >= 0 && close > open) return;
    if (text.starts_with("/"))
        InsertAtCaret(control, caret, " * ", 3);
    else
        InsertAtCaret(control, caret, "* ", 2);
}

void IndentNewLine(CEditorControl& control) {
    const int line = control.CurrentLine();
    if (line < 1) return;
    int indent = static_cast<int>(control.Send(SCI_GETLINEINDENTATION, line - 1));
    if (control.IndentMode() == kIndentSmart) {
        const bool crlf = control.Send(SCI_GETEOLMODE) == SC_EOL_CRLF;
        const int ch = control.CharAt(control.CurrentPosition() - (crlf ? 3 : 2));
        if (ch == '{' || ch == ':') indent += IndentStep(control);
    }
    SetLineIndentation(control, line, indent);
    ContinueComment(control, line - 1);
}

}  // namespace

void SetLineIndentation(CEditorControl& control, int line, int indent) {
    if (indent < 0) return;
    auto [start, end] = control.Selection();
    const int before = static_cast<int>(control.Send(SCI_GETLINEINDENTPOSITION, line));
    control.Send(SCI_SETLINEINDENTATION, line, indent);
    const int after = static_cast<int>(control.Send(SCI_GETLINEINDENTPOSITION, line));
    if (after == before) return;
    control.Send(SCI_SETSEL, MovedPosition(start, before, after),
                 MovedPosition(end, before, after));
}

void AutoIndent(CEditorControl& control, int ch) {
    if (control.IndentMode() == kIndentNone) return;
    if (ch == '\r' || ch == '\n') {
        const bool crlf = control.Send(SCI_GETEOLMODE) == SC_EOL_CRLF;
        if (crlf && ch == '\n') return;
        IndentNewLine(control);
        return;
    }
    if (ch == '}' && control.IndentMode() == kIndentSmart) {
        const int line = control.CurrentLine();
        // Only a "}" that opens its line closes a block there; one typed
        // behind code (an initializer, a one-line body) leaves the line alone.
        const int brace = control.CurrentPosition() - 1;
        if (control.Send(SCI_GETLINEINDENTPOSITION, line) != brace) return;
        const int indent = static_cast<int>(control.Send(SCI_GETLINEINDENTATION, line));
        control.Send(SCI_SETLINEINDENTATION, line, std::max(0, indent - IndentStep(control)));
    }
}

}  // namespace corvane
