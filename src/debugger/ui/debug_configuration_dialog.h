#pragma once
// "Debug Target Configuration": the project's debugger script, the commands
// the debugger runs after its own settings and breakpoints (typically the
// "target remote" line and "load").
#include <wx/dialog.h>

#include <string>

class wxTextCtrl;

namespace corvane {

class Project;

inline constexpr char kDebugConfigurationTitle[] = "Debug Target Configuration";
inline constexpr char kDebugConfigurationLabel[] =
    "Insert GDB initialize command script\nLike \"target remote /dev/com1\" (remote debug)";

class CDebugConfigurationDlg : public wxDialog {
  public:
    // script: lines joined by CR LF, as the project keeps it.
    CDebugConfigurationDlg(wxWindow* parent, const std::string& script);
    // The edited script, lines joined by CR LF.
    std::string Script() const;
    wxTextCtrl* ScriptField() const { return field_; }

  private:
    wxTextCtrl* field_;
};

// Shows the dialog for the project; OK stores the script and marks the
// project's lists modified. True when the dialog was left with OK.
bool EditDebugConfiguration(wxWindow* parent, Project& project);

}  // namespace corvane
