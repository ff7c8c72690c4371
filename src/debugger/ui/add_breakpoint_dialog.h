#pragma once
// "Add Breakpoint": asks for the place of a new breakpoint as the debugger's
// "break" command takes it, a file and line or a function name.
#include <wx/dialog.h>

#include <optional>
#include <string>

class wxTextCtrl;

namespace corvane {

inline constexpr char kAddBreakpointTitle[] = "Add Breakpoint";
inline constexpr char kAddBreakpointLabel[] =
    "\"Filename:linenum\" or Function\nex) main.c:12 or main";
// The text goes to the debugger as one command line: a control character
// (a line end above all) would end it early and start another command.
inline constexpr char kControlCharacterRefusal[] =
    "The breakpoint text must not contain control characters (tabs, line ends).";

class CAddBreakpointDlg : public wxDialog {
  public:
    explicit CAddBreakpointDlg(wxWindow* parent);
    std::string Text() const;
    wxTextCtrl* Field() const { return field_; }

  private:
    wxTextCtrl* field_;
};

// Shows the dialog; the text entered, or nothing on Cancel or an empty text.
std::optional<std::string> AskBreakpointPlace(wxWindow* parent);

}  // namespace corvane
