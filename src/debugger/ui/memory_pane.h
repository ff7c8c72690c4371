#pragma once
// The Memory pane: a toolbar (read, Edit Selected Memory, the address and
// size fields) over the rows of the last memory answer.
#include <wx/panel.h>

#include <functional>
#include <optional>
#include <string>

#include "debugger/pane_rows.h"

class wxToolBar;

namespace corvane {

class CDebugListPane;
class CMaskedHexField;

inline constexpr int kReadMemoryCommand = 32909;
inline constexpr int kEditSelectedMemoryCommand = 32919;

struct MemoryPaneActions {
    // The examine command for the fields as they are now.
    std::function<void(std::string command)> setCommand;
    // Reads the memory again as soon as the debugger is at its prompt.
    std::function<void()> read;
    // The target is stopped: halfwords can be written.
    std::function<bool()> canAsk;
    // A question to the stopped debugger; its answer, or nothing.
    std::function<std::optional<std::string>(const std::string& command)> ask;
    std::function<void(const std::string& text)> appendConsole;
    // The debugger's prompt, shown in the console after an answer.
    std::function<std::string()> prompt;
};

class CMemoryPane : public wxPanel {
  public:
    CMemoryPane(wxWindow* parent, MemoryPaneActions actions);

    void SetRows(PaneRows rows);
    // Hands the fields' command over again (at every start).
    void SendCommand();
    // Writes the halfwords of the selected row that the user changes.
    void EditSelectedMemory();

    CDebugListPane& List() { return *list_; }
    CMaskedHexField& AddressField() { return *address_; }
    CMaskedHexField& SizeField() { return *size_; }
    wxToolBar& Tools() { return *tools_; }

  private:
    MemoryPaneActions actions_;
    wxToolBar* tools_;
    CMaskedHexField* address_;
    CMaskedHexField* size_;
    CDebugListPane* list_;
};

}  // namespace corvane
