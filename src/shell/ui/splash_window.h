#pragma once
// The splash screen shown while the main frame is being built. It closes
// itself at the first 500 ms tick after the main frame is ready, or at once
// when the user presses a key or a mouse button (that press is consumed).
#include <wx/frame.h>
#include <wx/timer.h>

namespace corvane {

class CSplashWnd : public wxFrame {
  public:
    // Shows the splash when enabled and none exists; failures are silent.
    static void ShowSplashScreen(wxWindow* parent, bool enabled);
    // Hides the splash when it exists; true when it did.
    static bool HideOnUserInput();
    // The application's event filter: a key or mouse-button press while the
    // splash exists hides it and is consumed (wxApp::Event_Processed).
    static int FilterUserInput(wxEvent& event);
    static bool Exists() { return instance_ != nullptr; }
    static void SetMainFrameReady() { mainFrameReady_ = true; }

  private:
    explicit CSplashWnd(wxWindow* parent);
    ~CSplashWnd() override;
    void OnTimer(wxTimerEvent&);
    void OnPaint(wxPaintEvent&);

    wxBitmap bitmap_;
    wxTimer timer_;
    static CSplashWnd* instance_;
    static bool mainFrameReady_;
};

}  // namespace corvane
