#include "common/ui/lock_key_fields.h"

#include <wx/statusbr.h>
#include <wx/utils.h>

namespace corvane {

void SetStatusTextIfChanged(wxStatusBar& bar, int field, const wxString& text) {
    if (bar.GetStatusText(field) != text) bar.SetStatusText(text, field);
}

void ShowLockKeys(wxStatusBar& bar, int first, const KeyStateQuery& keyOn) {
    const KeyStateQuery& on = keyOn ? keyOn : KeyStateQuery(wxGetKeyState);
    SetStatusTextIfChanged(bar, first, on(WXK_CAPITAL) ? "CAP" : "");
    SetStatusTextIfChanged(bar, first + 1, on(WXK_NUMLOCK) ? "NUM" : "");
    SetStatusTextIfChanged(bar, first + 2, on(WXK_SCROLL) ? "SCRL" : "");
}

}  // namespace corvane
