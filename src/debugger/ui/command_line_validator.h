#pragma once
// Keeps a dialog open on OK while its text field holds a control character.
// The text goes to the debugger as part of one command line: a control
// character (a line end above all) would end it early and start another
// command.
#include <wx/validate.h>

#include <string>

namespace corvane {

class CommandLineValidator : public wxValidator {
  public:
    // refusal: the message shown when the text is refused.
    explicit CommandLineValidator(std::string refusal) : refusal_(std::move(refusal)) {}
    wxObject* Clone() const override { return new CommandLineValidator(*this); }
    bool TransferToWindow() override { return true; }
    bool TransferFromWindow() override { return true; }
    bool Validate(wxWindow* parent) override;

  private:
    std::string refusal_;
};

}  // namespace corvane
