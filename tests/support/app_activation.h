#pragma once
// The program as a whole losing or regaining the focus, as the toolkit
// reports it to the application when the user switches to another program
// and back.
#include <wx/app.h>
#include <wx/event.h>

namespace corvane::test {

inline void SendAppActivation(bool active) {
    wxActivateEvent event(wxEVT_ACTIVATE_APP, active);
    event.SetEventObject(wxTheApp);
    wxTheApp->ProcessEvent(event);
}

}  // namespace corvane::test
