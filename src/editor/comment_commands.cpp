#include "editor/comment_commands.h"

#include <functional>
#include <string>

#include "editor/sci.h"

namespace corvane {

using namespace sci;

namespace {

struct LineRange {
    int first;
    int last;
};

// A selection that ends at the start of a line (as one made by dragging over
// whole lines does) leaves that line out, unless nothing else is selected.
LineRange SelectedLines(CEditorControl& control) {
    auto [start, end] = control.Selection();
    LineRange lines{control.LineFromPosition(start), control.LineFromPosition(end)};
    if (lines.last > lines.first && end == control.PositionFromLine(lines.last)) --lines.last;
    return lines;
}

std::string WithoutLineEnd(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

void RewriteLine(CEditorControl& control, int line, const std::string& text) {
    control.Send(SCI_GOTOLINE, line);
    control.Send(SCI_DELLINERIGHT);
    control.SendText(SCI_INSERTTEXT, control.PositionFromLine(line), text.c_str());
}

const char* LineEndText(CEditorControl& control) {
    switch (control.Send(SCI_GETEOLMODE)) {
        case SC_EOL_CR:
            return "\r";
        case SC_EOL_LF:
            return "\n";
        default:
            return "\r\n";
    }
}

// Rewrites each selected line with what edit makes of its text (without the
// line end); a line edit leaves unchanged is not touched.
void EditLines(CEditorControl& control, LineRange lines,
               const std::function<std::string(int line, const std::string&)>& edit) {
    for (int line = lines.first; line <= lines.last; ++line) {
        const std::string text = WithoutLineEnd(control.LineText(line));
        const std::string edited = edit(line, text);
        if (edited != text) RewriteLine(control, line, edited);
    }
}

class UndoStep {
  public:
    explicit UndoStep(CEditorControl& control) : control_(control) {
        control_.Send(SCI_BEGINUNDOACTION);
    }
    ~UndoStep() { control_.Send(SCI_ENDUNDOACTION); }
    UndoStep(const UndoStep&) = delete;
    UndoStep& operator=(const UndoStep&) = delete;

  private:
    CEditorControl& control_;
};

}  // namespace

void BlockComment(CEditorControl& control) {
    const LineRange lines = SelectedLines(control);
    UndoStep step(control);
    if (lines.first == lines.last) {
        EditLines(control, lines, [](int, const std::string& text) { return "/*" + text + "*/"; });
        return;
    }
    EditLines(control, lines, [&](int line, const std::string& text) {
        return (line == lines.first ? "/* " : " * ") + text;
    });
    // The closing line goes in front of the line after the block; at the end
    // of the document it becomes a line of its own.
    const std::string eol = LineEndText(control);
    if (lines.last + 1 < control.LineCount()) {
        const int at = control.PositionFromLine(lines.last + 1);
        control.SendText(SCI_INSERTTEXT, at, (" */" + eol).c_str());
        control.Send(SCI_GOTOLINE, lines.last + 1);
    } else {
        control.SendText(SCI_INSERTTEXT, control.Length(), (eol + " */").c_str());
        control.Send(SCI_GOTOLINE, lines.last + 1);
    }
}

void StreamComment(CEditorControl& control) {
    const LineRange lines = SelectedLines(control);
    UndoStep step(control);
    EditLines(control, lines, [](int, const std::string& text) { return "// " + text; });
}

void StreamUncomment(CEditorControl& control) {
    const LineRange lines = SelectedLines(control);
    UndoStep step(control);
    EditLines(control, lines, [](int, const std::string& text) {
        return text.size() > 2 && text.starts_with("// ") ? text.substr(3) : text;
    });
}

}  // namespace corvane
