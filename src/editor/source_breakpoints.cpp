#include "editor/source_breakpoints.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "common/show_message.h"
#include "editor/editor_host.h"
#include "editor/sci.h"
#include "project/project.h"

namespace corvane {

using namespace sci;

namespace {

int MarkerOf(BreakpointKind kind) {
    return kind == BreakpointKind::Hardware ? kHardwareBreakpointMarker : kBreakpointMarker;
}

int OtherMarkerOf(BreakpointKind kind) {
    return kind == BreakpointKind::Hardware ? kBreakpointMarker : kHardwareBreakpointMarker;
}

// A file name with a control character would end the debugger's command
// line early and make the rest a command of its own.
bool SafeForCommandLine(const std::string& text) {
    return std::none_of(text.begin(), text.end(),
                        [](unsigned char c) { return c < 0x20 || c == 0x7F; });
}

void TellDebugger(DebuggerCommands* debugger, const char* command, const std::string& title,
                  int line) {
    if (!debugger || !debugger->IsDebugging() || !SafeForCommandLine(title)) return;
    debugger->SendCommand(command + title + ":" + std::to_string(line) + "\n");
}

}  // namespace

ToggleOutcome ToggleBreakpoint(CEditorControl& control, BreakpointKind kind,
                               const std::string& title, bool documentModified, Project* project,
                               DebuggerCommands* debugger) {
    if (!project) return ToggleOutcome::Ignored;
    if (documentModified) {
        ShowMessage("Before Set Breakpoint, Please Save file");
        return ToggleOutcome::NotSaved;
    }
    const int editorLine = control.CurrentLine();
    const int line = editorLine + 1;
    if (control.LineHasMarker(editorLine, OtherMarkerOf(kind))) return ToggleOutcome::Ignored;

    ToggleOutcome outcome;
    if (control.LineHasMarker(editorLine, MarkerOf(kind))) {
        ClearBreakpointMarkers(control, editorLine);
        project->breakpoints.Remove(title, std::to_string(line));
        TellDebugger(debugger, "clear ", title, line);
        outcome = ToggleOutcome::Cleared;
    } else {
        control.Send(SCI_MARKERADD, editorLine, MarkerOf(kind));
        project->breakpoints.AddLine(title, line, kind);
        TellDebugger(debugger, kind == BreakpointKind::Hardware ? "hbreak " : "break ", title,
                     line);
        outcome = ToggleOutcome::Set;
    }
    project->ProjectListModified = true;
    return outcome;
}

void ClearBreakpointMarkers(CEditorControl& control, int editorLine) {
    for (int marker : {kBreakpointMarker, kHardwareBreakpointMarker})
        while (control.LineHasMarker(editorLine, marker))
            control.Send(SCI_MARKERDELETE, editorLine, marker);
}

bool MarkBreakpoint(CEditorControl& control, int editorLine, BreakpointKind kind) {
    if (control.LineHasMarker(editorLine, kBreakpointMarker) ||
        control.LineHasMarker(editorLine, kHardwareBreakpointMarker))
        return false;
    control.Send(SCI_MARKERADD, editorLine, MarkerOf(kind));
    return true;
}

void PlaceBreakpointMarkers(CEditorControl& control, const BreakpointList& list,
                            const std::string& title) {
    const BreakpointFile* entry = list.Find(title);
    if (!entry) return;
    for (const Breakpoint& breakpoint : entry->breakpoints) {
        const int line = std::atoi(breakpoint.line.c_str());
        control.Send(SCI_MARKERADD, line - 1, MarkerOf(breakpoint.kind));
    }
}

bool CollectBreakpoints(CEditorControl& control, BreakpointList& list, const std::string& title) {
    std::optional<BreakpointFile> before;
    if (const BreakpointFile* entry = list.Find(title)) before = *entry;
    list.RemoveFile(title);

    constexpr int mask = (1 << kBreakpointMarker) | (1 << kHardwareBreakpointMarker);
    for (int line = control.NextMarkerLine(0, mask); line >= 0;
         line = control.NextMarkerLine(line + 1, mask)) {
        if (control.LineHasMarker(line, kBreakpointMarker))
            list.AddLine(title, line + 1, BreakpointKind::Software);
        if (control.LineHasMarker(line, kHardwareBreakpointMarker))
            list.AddLine(title, line + 1, BreakpointKind::Hardware);
    }

    const BreakpointFile* after = list.Find(title);
    if (!before && !after) return false;
    return !before || !after || *before != *after;
}

}  // namespace corvane
