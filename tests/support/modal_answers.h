#pragma once
// Answers the modal dialogs the toolkit itself shows (the document
// framework's save question among them) while an instance lives: each dialog
// is recorded and closed at once with the preset button, as if the user had
// pressed it.
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include <string>
#include <vector>

namespace corvane::test {

class ModalAnswers : public wxModalDialogHook {
  public:
    explicit ModalAnswers(int answer) : answer_(answer) { Register(); }
    ~ModalAnswers() override { Unregister(); }
    ModalAnswers(const ModalAnswers&) = delete;
    ModalAnswers& operator=(const ModalAnswers&) = delete;

    void SetAnswer(int answer) { answer_ = answer; }
    // The message of every message box answered so far ("" for other dialogs).
    const std::vector<std::string>& Asked() const { return asked_; }

  protected:
    int Enter(wxDialog* dialog) override {
        auto* box = dynamic_cast<wxMessageDialog*>(dialog);
        asked_.push_back(box ? box->GetMessage().utf8_string() : "");
        return answer_;
    }
    void Exit(wxDialog*) override {}

  private:
    int answer_;
    std::vector<std::string> asked_;
};

}  // namespace corvane::test
