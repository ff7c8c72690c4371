#pragma once
// Breakpoints on the editor side: the two toggles of the source view, the
// markers a document gets from the project's list when it opens, and the
// list rebuilt from the markers when it is saved. Documents are keyed by
// their title (without the modified mark); lines are counted from 1 in the
// list and in the debugger's commands.
#include <string>

#include "debugger/breakpoint_list.h"
#include "editor/editor_control.h"

namespace corvane {

class DebuggerCommands;
class Project;

enum class ToggleOutcome {
    Ignored,   // no project, or the line carries the other kind of breakpoint
    NotSaved,  // the document has unsaved changes (the user was told)
    Set,
    Cleared,
};

// Toggles a software (marker 1) or hardware (marker 3) breakpoint on the
// caret line, updates the project's list and flag, and tells a running
// debugger.
ToggleOutcome ToggleBreakpoint(CEditorControl& control, BreakpointKind kind,
                               const std::string& title, bool documentModified, Project* project,
                               DebuggerCommands* debugger);

// Removes both kinds of breakpoint marker from the line (0-based), every
// copy: the component counts markers added twice.
void ClearBreakpointMarkers(CEditorControl& control, int editorLine);
// Adds the kind's marker unless the line carries a breakpoint marker
// already; true when it added one.
bool MarkBreakpoint(CEditorControl& control, int editorLine, BreakpointKind kind);

// Marks every breakpoint the list holds for the document.
void PlaceBreakpointMarkers(CEditorControl& control, const BreakpointList& list,
                            const std::string& title);

// Replaces the document's entry with the breakpoint markers as they now
// stand (markers move with the text). True when the entry changed.
bool CollectBreakpoints(CEditorControl& control, BreakpointList& list, const std::string& title);

}  // namespace corvane
