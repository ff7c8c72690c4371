#pragma once
// The "Debug" pane: the debugger's output, and a line the user may type a
// debugger command into after the prompt and send with Enter.
#include <wx/textctrl.h>

#include <functional>
#include <string>
#include <string_view>

namespace corvane {

class CDebugConsole : public wxTextCtrl {
  public:
    struct Actions {
        // A debug session runs: Enter sends.
        std::function<bool()> debugging;
        // Writes a command line (ending in "\n") to the debugger.
        std::function<void(const std::string& text)> send;
    };
    CDebugConsole(wxWindow* parent, const wxFont& font);
    void SetActions(Actions actions) { actions_ = std::move(actions); }

    // The prompt a typed command follows, e.g. "(kestrel-gdb)".
    void SetPrompt(std::string prompt) { prompt_ = std::move(prompt); }
    // Appends at the end, whatever the caret's place, and shows the end.
    void AppendOutput(std::string_view text);
    void ClearConsole();

  private:
    void OnKeyDown(wxKeyEvent& event);
    // Enter: true when the edit field may insert its line break.
    bool Enter();
    std::string CaretLine() const;

    Actions actions_;
    std::string prompt_;
};

}  // namespace corvane
