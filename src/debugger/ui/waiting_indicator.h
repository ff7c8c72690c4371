#pragma once
// The "Waiting...." indicator: a small modeless dialog with a moving picture
// and a Cancel button, up while the debugger works on a command. It appears
// only when the work takes a moment, so a quick step never flashes it, and
// it never takes the keyboard from the window the user types in.
#include <wx/timer.h>
#include <wx/weakref.h>

#include <functional>
#include <string>

class wxAnimationCtrl;
class wxDialog;
class wxWindow;

namespace corvane {

inline constexpr char kWaitingTitle[] = "Waiting....";
inline constexpr int kWaitingDelayMs = 250;

class WaitingIndicator {
  public:
    // gifPath: the picture to play ("communication.gif" in the program's
    // folder); onCancel runs when the user presses Cancel.
    WaitingIndicator(wxWindow* mainWindow, const std::string& gifPath,
                     std::function<void()> onCancel);
    ~WaitingIndicator();
    WaitingIndicator(const WaitingIndicator&) = delete;
    WaitingIndicator& operator=(const WaitingIndicator&) = delete;

    // Requests the indicator: it appears after kWaitingDelayMs unless Hide
    // comes first.
    void Show();
    // Stops the animation, hides the dialog and gives the focus back to the
    // main window.
    void Hide();
    bool IsShownOnScreen() const;

    // The dialog once it has been requested, for tests and screenshots.
    wxDialog* Dialog() const { return dialog_; }

  private:
    class DelayTimer : public wxTimer {
      public:
        explicit DelayTimer(WaitingIndicator& owner) : owner_(owner) {}
        void Notify() override { owner_.Appear(); }

      private:
        WaitingIndicator& owner_;
    };

    void Create();
    void Appear();
    void Cancel();

    wxWindow* mainWindow_;
    std::string gifPath_;
    std::function<void()> onCancel_;
    wxWeakRef<wxDialog> dialog_;
    wxAnimationCtrl* animation_ = nullptr;  // child of dialog_; null without a picture
    DelayTimer delay_{*this};
};

}  // namespace corvane
