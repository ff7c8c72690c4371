/*
 * Shows debugger output in an editable text control and turns Enter into a command. OnKeyDown
 * catches the key before the control acts on it, Enter hands the caret's line, the prompt and the
 * session state to ConsoleEnter, and the action that comes back decides what is sent or shown.
 * Output takes the other way, through AppendOutput to the end of the text.
 */
#include "debugger/ui/debug_console.h"

#include "common/show_message.h"
#include "debugger/console_command.h"

namespace corvane {

namespace {

constexpr char kControlCharactersRefused[] =
    "Control characters are not allowed in a debugger command";

}  // namespace

CDebugConsole::CDebugConsole(wxWindow* parent, const wxFont& font)
    : wxTextCtrl(parent, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                 wxTE_MULTILINE | wxTE_RICH2 | wxTE_DONTWRAP | wxBORDER_NONE) {
    SetFont(font);
    Bind(wxEVT_KEY_DOWN, &CDebugConsole::OnKeyDown, this);
}

void CDebugConsole::AppendOutput(std::string_view text) {
    if (text.empty()) return;
    AppendText(wxString::FromUTF8(ConsoleText(text).c_str()));
    ShowPosition(GetLastPosition());
}

void CDebugConsole::ClearConsole() {
    Clear();
}

void CDebugConsole::OnKeyDown(wxKeyEvent& event) {
    switch (event.GetKeyCode()) {
        case WXK_RETURN:
        case WXK_NUMPAD_ENTER:
            // Skip passes the key on, so the control adds its own line break; without it the key
            // is swallowed and the text stays as it is.
            if (Enter()) event.Skip();
            return;
        case WXK_UP:
        case WXK_NUMPAD_UP:
            return;  // there is no command history to go back in
        default:
            event.Skip();
    }
}

bool CDebugConsole::Enter() {
    // An unset callback counts as no session, so Enter may be pressed before SetActions has run.
    const bool debugging = actions_.debugging && actions_.debugging();
    const ConsoleCommand command = ConsoleEnter(CaretLine(), prompt_, debugging);
    switch (command.action) {
        case ConsoleAction::Ignore:
            return false;
        case ConsoleAction::Invalid:
            ShowMessage("Invalid Command");
            // Puts a fresh prompt on a new line at the caret, so the next attempt has a prompt to
            // follow. The key itself adds no break, hence the "\n" here.
            WriteText(wxString::FromUTF8(("\n" + prompt_).c_str()));
            return false;
        case ConsoleAction::Refused:
            ShowMessage(kControlCharactersRefused);
            return false;
        case ConsoleAction::Send:
            if (actions_.send) actions_.send(command.text);
            return true;
    }
    return false;
}

std::string CDebugConsole::CaretLine() const {
    long column = 0;
    long line = 0;
    // The line comes from the caret, not from the end of the text, so Enter on an earlier line
    // takes that line. A position that cannot be mapped gives an empty one.
    if (!PositionToXY(GetInsertionPoint(), &column, &line)) return "";
    return std::string(GetLineText(line).utf8_str());
}

}  // namespace corvane
