#pragma once
// What the source editor needs from the program around it: the shared editor
// settings, the active project (its breakpoint list and directory), the
// debugger's command line, the status bar and the Save As file choice. The
// application installs one host for the whole process; without one the
// editor works on its own settings, with no project and no debugger.
#include <string>

#include "editor/editor_settings.h"

namespace corvane {

class Project;

// The running debugger as the editor's breakpoint toggles see it.
class DebuggerCommands {
  public:
    virtual ~DebuggerCommands() = default;
    // A debug session runs (breakpoint lines are sent, the debug context
    // menu is shown).
    virtual bool IsDebugging() const = 0;
    // Writes one command line, ending in "\n", to the debugger.
    virtual void SendCommand(const std::string& line) = 0;
};

class EditorHost {
  public:
    virtual ~EditorHost() = default;

    virtual CEditorSettings& EditorSettings() = 0;
    // The active project of the open solution, or nullptr.
    virtual Project* ActiveProject() = 0;
    // The debugger, or nullptr while no debugger exists.
    virtual DebuggerCommands* Debugger() { return nullptr; }

    // The caret pane of the status bar ("Ln %4d, Col %4d").
    virtual void ShowCaretPosition(const std::string& text) {}
    // Save As: asks the user for the new file name. NoDialog lets the
    // editor ask with a file dialog of its own.
    enum class SaveAsChoice { Chosen, Cancelled, NoDialog };
    virtual SaveAsChoice ChooseSaveAsPath(const std::string& currentPath, std::string& chosen) {
        return SaveAsChoice::NoDialog;
    }
    // A source document was written to path (the class view may parse it again).
    virtual void SourceSaved(const std::string& path, const std::string& title) {}
};

// Installs the process-wide host (nullptr: back to the stand-alone host). The
// host must outlive every source document.
void SetEditorHost(EditorHost* host);
EditorHost& CurrentEditorHost();

}  // namespace corvane
