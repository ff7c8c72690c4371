#pragma once
// The IDE's binding to one editing component: file transfer in chunks,
// line-end detection, the modified flag kept from save points, the fold
// margin, markers and the first configuration. Everything reaches the
// component through Send.
#include <cstdint>
#include <string>
#include <utility>

#include "editor/editor_component.h"
#include "editor/editor_settings.h"

namespace corvane {

// Marker numbers shared by the view, the debugger and the breakpoint list.
enum EditorMarker : int {
    kBookmarkMarker = 0,
    kBreakpointMarker = 1,
    kDebugLineMarker = 2,
    kHardwareBreakpointMarker = 3,
    // The line the build's diagnostic last navigated to.
    kDiagnosticMarker = 4,
};

// Margins of a source window.
enum EditorMargin : int { kLineNumberMargin = 0, kSymbolMargin = 1, kFoldMargin = 2 };

inline constexpr int kLineNumberMarginWidth = 36;
inline constexpr int kSymbolMarginWidth = 16;
inline constexpr int kFoldMarginWidth = 14;
// Files move between disk and component in pieces of this size.
inline constexpr long kTransferChunk = 131072;

class CEditorControl {
  public:
    explicit CEditorControl(EditorComponent& component) : component_(component) {}

    intptr_t Send(unsigned message, uintptr_t wParam = 0, intptr_t lParam = 0) {
        return component_.Send(message, wParam, lParam);
    }
    intptr_t SendText(unsigned message, uintptr_t wParam, const char* text) {
        return component_.SendText(message, wParam, text);
    }
    EditorComponent& Component() { return component_; }

    // False, with the component unchanged, when the file cannot be opened for
    // reading or is not a regular file the editor may read (see
    // OpenSourceFile). A read error part-way leaves an empty document (and
    // false).
    bool DocumentLoad(const std::string& path);
    // Writes through a temporary file renamed over path, so a failure leaves
    // the old file whole; false then, and the save point stays where it was.
    bool DocumentSave(const std::string& path);
    // Sets the line-end mode: LF for a text without CR, else the majority of
    // the line ends of the first lines (ties and an empty first line give CR LF).
    void DetectLineEnds(bool hasCarriageReturn);

    void HandleNotification(const EditorNotification& notification);
    void MarginClick(int position, int modifiers);
    void FoldAll();
    void Expand(int& line, bool doExpand, bool force, int visibleLevels, int level);
    void FoldChanged(int line, int levelNow, int levelBefore);
    void EnsureRangeVisible(int a, int b, bool enforcePolicy);

    bool IsModified() const { return modified_; }
    int IndentMode() const { return indentMode_; }
    void SetIndentMode(int mode) { indentMode_ = mode; }

    // Queries (lines counted from 0).
    int CurrentPosition();
    int CurrentLine();
    int CurrentColumnInBytes();
    int DisplayColumn();
    std::pair<int, int> Selection();
    std::string SelectedText();
    void GotoLineVisible(int line);
    std::string TextRange(int start, int end);
    int Length();
    int LineCount();
    int LineFromPosition(int position);
    int PositionFromLine(int line);
    int CharAt(int position);
    // The line's text including its line end.
    std::string LineText(int line);
    bool LineHasMarker(int line, int marker);
    // The first line from `from` on that carries one of the markers, or -1.
    int NextMarkerLine(int from, int markerMask);
    // True when some line carries the marker.
    bool AnyMarker(int marker) { return NextMarkerLine(0, 1 << marker) >= 0; }

    void DefineMarker(int marker, int symbol, Colour fore, Colour back);
    void ApplyFoldSymbols(int set);
    // The lexer properties: fold, no compact folds, comments and
    // preprocessor blocks fold; inactive preprocessor branches not greyed.
    void SetLexerProperties();
    // The one-time setup of a fresh component: markers, margin types and
    // masks, indicators, fold symbols and the line-number margin.
    void FirstConfiguration(bool lineNumbers);

  private:
    EditorComponent& component_;
    bool modified_ = false;
    int indentMode_ = 0;
};

}  // namespace corvane
