#include "editor/editor_control.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "common/atomic_file.h"
#include "editor/sci.h"
#include "editor/source_file_check.h"

namespace corvane {

using namespace sci;

namespace {

bool HasHeaderFlag(int level) {
    return (level & SC_FOLDLEVELHEADERFLAG) != 0;
}

struct FoldSymbols {
    // Symbols for folder markers 31, 30, 29, 28, 25, 26, 27 in that order.
    std::array<int, 7> symbols;
    std::array<Colour, 7> fore;
    Colour back;
};

constexpr std::array<int, 7> kFolderMarkers = {
    SC_MARKNUM_FOLDEROPEN, SC_MARKNUM_FOLDER,        SC_MARKNUM_FOLDERSUB,    SC_MARKNUM_FOLDERTAIL,
    SC_MARKNUM_FOLDEREND,  SC_MARKNUM_FOLDEROPENMID, SC_MARKNUM_FOLDERMIDTAIL};

FoldSymbols FoldSymbolSet(int set) {
    constexpr std::array<Colour, 7> white = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
                                             0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    switch (set) {
        case 0:
            return {{SC_MARK_BOXMINUS, SC_MARK_BOXPLUS, SC_MARK_VLINE, SC_MARK_LCORNER,
                     SC_MARK_BOXPLUSCONNECTED, SC_MARK_BOXMINUSCONNECTED, SC_MARK_TCORNER},
                    white,
                    0x808080};
        case 1:
            return {
                {SC_MARK_CIRCLEMINUS, SC_MARK_CIRCLEPLUS, SC_MARK_VLINE, SC_MARK_LCORNERCURVE,
                 SC_MARK_CIRCLEPLUSCONNECTED, SC_MARK_CIRCLEMINUSCONNECTED, SC_MARK_TCORNERCURVE},
                white,
                0x404040};
        case 2:
            return {{SC_MARK_MINUS, SC_MARK_PLUS, SC_MARK_EMPTY, SC_MARK_EMPTY, SC_MARK_EMPTY,
                     SC_MARK_EMPTY, SC_MARK_EMPTY},
                    white,
                    0x000000};
        default:
            return {{SC_MARK_ARROWDOWN, SC_MARK_ARROW, SC_MARK_EMPTY, SC_MARK_EMPTY, SC_MARK_EMPTY,
                     SC_MARK_EMPTY, SC_MARK_EMPTY},
                    {0x000000, 0x000000, 0x000000, 0x000000, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF},
                    0x000000};
    }
}

}  // namespace

bool CEditorControl::DocumentLoad(const std::string& path) {
    UniqueFd file;
    const SourceFileCheck check = OpenSourceFile(path, file);
    if (check.problem != SourceFileProblem::None) return false;
    const int fd = file.Get();

    // Each chunk would be announced with its text, which the toolkit copies
    // into every notification; only fold changes are needed meanwhile.
    const intptr_t eventMask = Send(SCI_GETMODEVENTMASK);
    Send(SCI_SETMODEVENTMASK, SC_MOD_CHANGEFOLD);
    Send(SCI_SETUNDOCOLLECTION, 0);
    Send(SCI_CLEARALL);
    // Reserving the whole text at once keeps the buffer from being regrown
    // (and so briefly held twice) while a large file streams in.
    if (check.size > 0) Send(SCI_ALLOCATE, check.size + 1);

    bool complete = true;
    bool hasCarriageReturn = false;
    const std::uint64_t limit = EditableFileLimit();
    std::uint64_t total = 0;
    std::array<char, kTransferChunk> chunk;
    for (;;) {
        const ssize_t n = ::read(fd, chunk.data(), chunk.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            complete = false;
            break;
        }
        if (n == 0) break;
        // A file that keeps growing while it is read is cut off at the limit.
        total += static_cast<std::uint64_t>(n);
        if (total > limit) {
            complete = false;
            break;
        }
        if (!hasCarriageReturn) hasCarriageReturn = std::memchr(chunk.data(), '\r', n) != nullptr;
        SendText(SCI_ADDTEXT, static_cast<uintptr_t>(n), chunk.data());
    }
    // A partly read file must not look like the whole file: saving it would
    // cut the file on disk short.
    if (!complete) Send(SCI_CLEARALL);

    Send(SCI_SETMODEVENTMASK, eventMask);
    Send(SCI_SETUNDOCOLLECTION, 1);
    Send(SCI_EMPTYUNDOBUFFER);
    Send(SCI_SETSAVEPOINT);
    Send(SCI_SETLAYOUTCACHE, SC_CACHE_NONE);
    DetectLineEnds(hasCarriageReturn && complete);
    return complete;
}

void CEditorControl::DetectLineEnds(bool hasCarriageReturn) {
    // Counting the first lines cannot tell an LF file whose first line is
    // empty, or that has one line only; without a CR nothing but LF can be
    // meant, and a CR LF mode there would mix line ends as the user types.
    if (!hasCarriageReturn) {
        Send(SCI_SETEOLMODE, SC_EOL_LF);
        return;
    }
    int crlf = 0, cr = 0, lf = 0;
    const int count = LineCount();
    const int length = Length();
    for (int line = 0; lf < 10 && crlf < 10 && line < count; ++line) {
        const int end = static_cast<int>(Send(SCI_GETLINEENDPOSITION, line));
        if (end <= 0) break;
        if (end + 2 > length) break;
        const int ch = CharAt(end);
        if (ch == '\r') {
            if (CharAt(end + 1) == '\n')
                ++crlf;
            else
                ++cr;
        } else if (ch == '\n') {
            ++lf;
        }
        if (cr >= 10) break;
    }
    int mode = SC_EOL_CRLF;
    if (cr > lf && cr > crlf)
        mode = SC_EOL_CR;
    else if (lf > cr && lf > crlf)
        mode = SC_EOL_LF;
    Send(SCI_SETEOLMODE, mode);
}

namespace {

// The file a save writes: the target of a symbolic link, so that the link
// stays a link and the file it names gets the text.
std::string SaveTarget(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error)) return path;
    const auto target = std::filesystem::canonical(path, error);
    return error ? path : target.string();
}

}  // namespace

bool CEditorControl::DocumentSave(const std::string& path) {
    const long length = Length();
    const bool written = WriteFileAtomically(SaveTarget(path), [&](const ByteSink& write) {
        // One more byte than a chunk: the range fetch ends with a NUL.
        std::array<char, kTransferChunk + 1> buffer;
        for (long offset = 0; offset < length; offset += kTransferChunk) {
            const long end = offset + std::min(length - offset, kTransferChunk);
            Sci_TextRange range{{offset, end}, buffer.data()};
            Send(SCI_GETTEXTRANGE, 0, reinterpret_cast<intptr_t>(&range));
            if (!write({buffer.data(), static_cast<size_t>(end - offset)})) return false;
        }
        return true;
    });
    if (!written) return false;
    Send(SCI_SETSAVEPOINT);
    return true;
}

void CEditorControl::HandleNotification(const EditorNotification& n) {
    switch (n.code) {
        case SCN_SAVEPOINTREACHED:
            modified_ = false;
            break;
        case SCN_SAVEPOINTLEFT:
            modified_ = true;
            break;
        case SCN_MODIFIED:
            if (n.modificationType & SC_MOD_CHANGEFOLD)
                FoldChanged(n.line, n.foldLevelNow, n.foldLevelPrev);
            break;
        case SCN_MARGINCLICK:
            if (n.margin == kFoldMargin) MarginClick(n.position, n.modifiers);
            break;
        case SCN_NEEDSHOWN:
            EnsureRangeVisible(n.position, n.position + n.length, false);
            break;
        default:
            break;
    }
}

void CEditorControl::MarginClick(int position, int modifiers) {
    int line = LineFromPosition(position);
    const bool shift = (modifiers & SCMOD_SHIFT) != 0;
    const bool ctrl = (modifiers & SCMOD_CTRL) != 0;
    if (shift && ctrl) {
        FoldAll();
        return;
    }
    const int level = static_cast<int>(Send(SCI_GETFOLDLEVEL, line));
    if (!HasHeaderFlag(level)) return;
    if (shift) {
        Send(SCI_SETFOLDEXPANDED, line, 1);
        Expand(line, true, true, 100, level);
    } else if (ctrl) {
        if (Send(SCI_GETFOLDEXPANDED, line)) {
            Send(SCI_SETFOLDEXPANDED, line, 0);
            Expand(line, false, true, 0, level);
        } else {
            Send(SCI_SETFOLDEXPANDED, line, 1);
            Expand(line, true, true, 100, level);
        }
    } else {
        Send(SCI_TOGGLEFOLD, line);
    }
}

void CEditorControl::FoldAll() {
    Send(SCI_COLOURISE, 0, -1);
    const int count = LineCount();
    bool expanding = true;
    for (int line = 0; line < count; ++line) {
        if (HasHeaderFlag(static_cast<int>(Send(SCI_GETFOLDLEVEL, line)))) {
            expanding = !Send(SCI_GETFOLDEXPANDED, line);
            break;
        }
    }
    for (int line = 0; line < count; ++line) {
        const int level = static_cast<int>(Send(SCI_GETFOLDLEVEL, line));
        if (!HasHeaderFlag(level) || (level & SC_FOLDLEVELNUMBERMASK) != SC_FOLDLEVELBASE) continue;
        if (expanding) {
            Send(SCI_SETFOLDEXPANDED, line, 1);
            Expand(line, true, false, 0, level);
            line--;
        } else {
            const int last = static_cast<int>(Send(SCI_GETLASTCHILD, line, -1));
            Send(SCI_SETFOLDEXPANDED, line, 0);
            if (last > line) Send(SCI_HIDELINES, line + 1, last);
        }
    }
}

void CEditorControl::Expand(int& line, bool doExpand, bool force, int visibleLevels, int level) {
    const int last = static_cast<int>(Send(SCI_GETLASTCHILD, line, level & SC_FOLDLEVELNUMBERMASK));
    line++;
    while (line <= last) {
        if (force) {
            Send(visibleLevels > 0 ? SCI_SHOWLINES : SCI_HIDELINES, line, line);
        } else if (doExpand) {
            Send(SCI_SHOWLINES, line, line);
        }
        const int lineLevel = level != -1 ? level : static_cast<int>(Send(SCI_GETFOLDLEVEL, line));
        if (!HasHeaderFlag(lineLevel)) {
            line++;
            continue;
        }
        if (force) {
            Send(SCI_SETFOLDEXPANDED, line, visibleLevels > 1 ? 1 : 0);
            Expand(line, doExpand, force, visibleLevels - 1, -1);
        } else if (doExpand) {
            if (!Send(SCI_GETFOLDEXPANDED, line)) Send(SCI_SETFOLDEXPANDED, line, 1);
            Expand(line, true, false, visibleLevels - 1, -1);
        } else {
            Expand(line, false, false, visibleLevels - 1, -1);
        }
    }
}

void CEditorControl::FoldChanged(int line, int levelNow, int levelBefore) {
    if (HasHeaderFlag(levelNow)) {
        if (!HasHeaderFlag(levelBefore)) Send(SCI_SETFOLDEXPANDED, line, 1);
    } else if (HasHeaderFlag(levelBefore) && !Send(SCI_GETFOLDEXPANDED, line)) {
        // The header went away while folded: its hidden lines must come back.
        Expand(line, true, false, 0, levelBefore);
    }
}

void CEditorControl::EnsureRangeVisible(int a, int b, bool enforcePolicy) {
    const int first = LineFromPosition(std::min(a, b));
    const int last = LineFromPosition(std::max(a, b));
    for (int line = first; line <= last; ++line)
        Send(enforcePolicy ? SCI_ENSUREVISIBLEENFORCEPOLICY : SCI_ENSUREVISIBLE, line);
}

int CEditorControl::CurrentPosition() {
    return static_cast<int>(Send(SCI_GETCURRENTPOS));
}

int CEditorControl::CurrentLine() {
    return LineFromPosition(CurrentPosition());
}

int CEditorControl::CurrentColumnInBytes() {
    return CurrentPosition() - PositionFromLine(CurrentLine());
}

int CEditorControl::DisplayColumn() {
    return static_cast<int>(Send(SCI_GETCOLUMN, CurrentPosition())) + 1;
}

std::pair<int, int> CEditorControl::Selection() {
    return {static_cast<int>(Send(SCI_GETSELECTIONSTART)),
            static_cast<int>(Send(SCI_GETSELECTIONEND))};
}

std::string CEditorControl::SelectedText() {
    auto [start, end] = Selection();
    if (end <= start) return "";
    std::vector<char> buffer(static_cast<size_t>(end - start) + 2, '\0');
    Send(SCI_GETSELTEXT, 0, reinterpret_cast<intptr_t>(buffer.data()));
    return std::string(buffer.data(), static_cast<size_t>(end - start));
}

void CEditorControl::GotoLineVisible(int line) {
    Send(SCI_ENSUREVISIBLE, line);
    Send(SCI_GOTOLINE, line);
}

std::string CEditorControl::TextRange(int start, int end) {
    if (end <= start) return "";
    std::string text(static_cast<size_t>(end - start) + 1, '\0');
    Sci_TextRange range{{start, end}, text.data()};
    Send(SCI_GETTEXTRANGE, 0, reinterpret_cast<intptr_t>(&range));
    text.resize(static_cast<size_t>(end - start));
    return text;
}

int CEditorControl::Length() {
    return static_cast<int>(Send(SCI_GETLENGTH));
}

int CEditorControl::LineCount() {
    return static_cast<int>(Send(SCI_GETLINECOUNT));
}

int CEditorControl::LineFromPosition(int position) {
    return static_cast<int>(Send(SCI_LINEFROMPOSITION, position));
}

int CEditorControl::PositionFromLine(int line) {
    return static_cast<int>(Send(SCI_POSITIONFROMLINE, line));
}

int CEditorControl::CharAt(int position) {
    return static_cast<int>(Send(SCI_GETCHARAT, position));
}

std::string CEditorControl::LineText(int line) {
    const int length = static_cast<int>(Send(SCI_LINELENGTH, line));
    if (length <= 0) return "";
    std::string text(static_cast<size_t>(length) + 1, '\0');
    Send(SCI_GETLINE, line, reinterpret_cast<intptr_t>(text.data()));
    text.resize(static_cast<size_t>(length));
    return text;
}

bool CEditorControl::LineHasMarker(int line, int marker) {
    return (Send(SCI_MARKERGET, line) & (1 << marker)) != 0;
}

int CEditorControl::NextMarkerLine(int from, int markerMask) {
    return static_cast<int>(Send(SCI_MARKERNEXT, from, markerMask));
}

void CEditorControl::DefineMarker(int marker, int symbol, Colour fore, Colour back) {
    Send(SCI_MARKERDEFINE, marker, symbol);
    Send(SCI_MARKERSETFORE, marker, fore);
    Send(SCI_MARKERSETBACK, marker, back);
}

void CEditorControl::ApplyFoldSymbols(int set) {
    SendText(SCI_SETPROPERTY, reinterpret_cast<uintptr_t>("fold"), "1");
    SendText(SCI_SETPROPERTY, reinterpret_cast<uintptr_t>("fold.compact"), "0");
    Send(SCI_SETFOLDFLAGS, SC_FOLDFLAG_LINEAFTER_CONTRACTED);
    const FoldSymbols symbols = FoldSymbolSet(set);
    for (size_t i = 0; i < kFolderMarkers.size(); ++i)
        DefineMarker(kFolderMarkers[i], symbols.symbols[i], symbols.fore[i], symbols.back);
}

void CEditorControl::SetLexerProperties() {
    SendText(SCI_SETPROPERTY, reinterpret_cast<uintptr_t>("fold"), "1");
    SendText(SCI_SETPROPERTY, reinterpret_cast<uintptr_t>("fold.compact"), "0");
    SendText(SCI_SETPROPERTY, reinterpret_cast<uintptr_t>("fold.comment"), "1");
    SendText(SCI_SETPROPERTY, reinterpret_cast<uintptr_t>("fold.preprocessor"), "1");
    // Code in inactive preprocessor branches keeps its colours: the lexer
    // would otherwise give it styles beyond the 39 of the style table. It
    // also spares keeping every definition of a large file.
    SendText(SCI_SETPROPERTY, reinterpret_cast<uintptr_t>("lexer.cpp.track.preprocessor"), "0");
}

void CEditorControl::FirstConfiguration(bool lineNumbers) {
    Send(SCI_STYLECLEARALL);
    Send(SCI_STYLESETEOLFILLED, STYLE_DEFAULT, 1);
    Send(SCI_USEPOPUP, 0);

    DefineMarker(kBookmarkMarker, SC_MARK_ROUNDRECT, 0x000000, 0xFFFF80);
    DefineMarker(kBreakpointMarker, SC_MARK_CIRCLE, 0x000000, 0x0000FF);
    DefineMarker(kHardwareBreakpointMarker, SC_MARK_CIRCLE, 0x008000, 0x000080);
    DefineMarker(kDebugLineMarker, SC_MARK_ARROW, 0x000000, 0x00FFFF);
    DefineMarker(kDiagnosticMarker, SC_MARK_SHORTARROW, 0x000080, 0x0000FF);

    Send(SCI_SETSTYLEBITS, 5);
    SendText(SCI_SETPROPERTY, reinterpret_cast<uintptr_t>("fold.comment"), "1");
    SendText(SCI_SETPROPERTY, reinterpret_cast<uintptr_t>("fold.preprocessor"), "1");
    Send(SCI_SETCARETWIDTH, 1);
    // Text beyond what the window shows is coloured while the program is
    // idle: a jump to the end of a large file no longer waits for the lexer
    // to colour everything before it.
    Send(SCI_SETIDLESTYLING, SC_IDLESTYLING_ALL);

    Send(SCI_INDICSETSTYLE, 0, INDIC_SQUIGGLE);
    Send(SCI_INDICSETSTYLE, 1, INDIC_TT);
    Send(SCI_INDICSETSTYLE, 2, INDIC_DIAGONAL);

    Send(SCI_SETMARGINTYPEN, kSymbolMargin, SC_MARGIN_SYMBOL);
    Send(SCI_SETMARGINMASKN, kSymbolMargin, 0x01FFFFFF);
    Send(SCI_SETMARGINTYPEN, kFoldMargin, SC_MARGIN_SYMBOL);
    Send(SCI_SETMARGINMASKN, kFoldMargin, static_cast<intptr_t>(0xFE000000u));
    Send(SCI_SETMARGINSENSITIVEN, kFoldMargin, 1);

    ApplyFoldSymbols(0);

    Send(SCI_SETMARGINWIDTHN, kLineNumberMargin, lineNumbers ? kLineNumberMarginWidth : 0);
    Send(SCI_SETMARGINTYPEN, kLineNumberMargin, SC_MARGIN_NUMBER);
}

}  // namespace corvane
