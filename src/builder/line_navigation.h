#pragma once
// Turning a line of an output pane into a file and a line number: the
// Build pane's diagnostics (" ! " + compiler line) and the find panes'
// result lines (file:line:text).
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

struct SourceLocation {
    std::string file;
    int line = 0;    // counted from 1
    int column = 0;  // counted from 1; 0 when the line names none
    bool operator==(const SourceLocation&) const = default;
};

// Lines are read from a pane into a buffer of this many characters (the
// terminator included); longer lines are cut.
inline constexpr size_t kPaneLineBuffer = 260;
std::string CutPaneLine(std::string_view line);

// Whether the Build pane navigates from this line: its second character is "!".
bool IsDiagnosticPaneLine(std::string_view line);
// Whether a find pane navigates from this line: it holds ":".
bool IsResultPaneLine(std::string_view line);

// A Build pane line " ! FILE:LINE:...": the first three characters are
// dropped, the first ":" at or after the third character of the rest (a
// drive letter's colon comes earlier) ends the file name and the next ":"
// ends the line number. Nothing when a colon is missing. The number is read
// as a leading decimal number (0 when there is none); the file name is
// returned as printed.
// A column follows when digits alone stand between that ":" and the next
// (gcc's FILE:LINE:COLUMN: form).
std::optional<SourceLocation> ParseDiagnosticLine(std::string_view paneLine);

// gcc counts columns in display cells, a tab reaching the next multiple of
// eight: the byte offset in lineText of the character at that column (the
// line's length when it is shorter).
int ByteOffsetOfColumn(std::string_view lineText, int column);

// The full error navigation: the parsed file name is made absolute against
// the folder make ran in (kept relative when that is "") and a location is
// returned only for a line number above 0.
std::optional<SourceLocation> DiagnosticTarget(std::string_view paneLine,
                                               const std::string& buildDirectory);

// A find pane line FILE:LINE:TEXT. A name under "/cygdrive" and a POSIX path
// end at the line's first ":"; a line that starts with a drive letter and its
// colon ("C:") ends the name at the second ":". The number runs from there
// up to the next ":". Nothing when a needed colon is missing or the number is
// not above 0. The name is returned unchanged.
std::optional<SourceLocation> ParseResultLine(std::string_view paneLine);

// The full result navigation: a relative name is taken below the folder the
// search ran in (kept as printed when that is "").
std::optional<SourceLocation> ResultTarget(std::string_view paneLine,
                                           const std::string& searchFolder);

}  // namespace corvane
