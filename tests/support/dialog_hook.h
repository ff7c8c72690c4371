#pragma once
// Stands in for the user at every modal dialog shown while an instance
// lives: the answer function looks at the dialog (and may fill it in) and
// returns the button that closes it, without the dialog being shown.
#include <wx/dialog.h>
#include <wx/modalhook.h>

#include <functional>

namespace corvane::test {

class OnModalDialog : public wxModalDialogHook {
  public:
    explicit OnModalDialog(std::function<int(wxDialog&)> answer) : answer_(std::move(answer)) {
        Register();
    }
    ~OnModalDialog() override { Unregister(); }
    OnModalDialog(const OnModalDialog&) = delete;
    OnModalDialog& operator=(const OnModalDialog&) = delete;

  protected:
    int Enter(wxDialog* dialog) override { return answer_(*dialog); }
    void Exit(wxDialog*) override {}

  private:
    std::function<int(wxDialog&)> answer_;
};

}  // namespace corvane::test
