#pragma once
// The lock keys' indicators of a status bar.
#include <wx/defs.h>
#include <wx/string.h>

#include <functional>

class wxStatusBar;

namespace corvane {

// Whether a lock key (Caps, Num, Scroll) is on; wxGetKeyState unless a test
// gives its own.
using KeyStateQuery = std::function<bool(wxKeyCode key)>;

// Sets a field's text only when it differs: every set repaints the bar.
void SetStatusTextIfChanged(wxStatusBar& bar, int field, const wxString& text);

// "CAP", "NUM" and "SCRL" in the fields first, first + 1 and first + 2 while
// that key's lock is on, an empty field while it is off.
void ShowLockKeys(wxStatusBar& bar, int first, const KeyStateQuery& keyOn);

}  // namespace corvane
