#pragma once
// What the debug panes' owners get from the frame's debugger when they
// install their panes: the session (parsers, refreshers, requests), the main
// thread, the pane windows, questions to the stopped debugger, the console
// and the settings store.
#include <functional>
#include <optional>
#include <string>

class wxWindow;

namespace corvane {

class DebuggerSession;
class SettingsStore;

class DebugPaneContext {
  public:
    virtual ~DebugPaneContext() = default;

    virtual DebuggerSession& Session() = 0;
    // From the reader thread: runs task on the main thread, unless the run
    // that asked for it has ended meanwhile (Stop, or a new start).
    virtual void Deliver(std::function<void()> task) = 0;
    // Runs before every debugger start (the caches of the last run go).
    virtual void OnDebuggerStart(std::function<void()> reset) = 0;
    // The window of a pane (as its factory made it), or nullptr.
    virtual wxWindow* PaneWindow(int windowId) = 0;
    // The main window, parent of the dialogs.
    virtual wxWindow* Frame() = 0;
    virtual SettingsStore& Store() = 0;
    // The target is stopped at the prompt: questions can be asked.
    virtual bool TargetStopped() const = 0;
    // A question to the stopped debugger (waits with the window alive; a
    // message after the timeout); nothing when it could not be answered.
    virtual std::optional<std::string> Ask(const std::string& command) = 0;
    // Appends text to the debug console.
    virtual void AppendConsole(const std::string& text) = 0;
};

}  // namespace corvane
