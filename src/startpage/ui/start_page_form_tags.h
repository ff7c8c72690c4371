#pragma once
// The light HTML window drops forms. This handler of the FORM and INPUT tags
// draws each submit button of a form as a real button, coloured as its
// style asks, whose press delivers the address the submitted form would
// have asked for.
#include <wx/html/winpars.h>

#include <functional>
#include <string>

namespace corvane {

class StartPageFormTags : public wxHtmlWinTagHandler {
  public:
    using Submit = std::function<void(const std::string& url)>;

    explicit StartPageFormTags(Submit submit) : submit_(std::move(submit)) {}

    wxString GetSupportedTags() override { return "FORM,INPUT"; }
    bool HandleTag(const wxHtmlTag& tag) override;

  private:
    void AddSubmitButton(const wxHtmlTag& tag);

    Submit submit_;
    wxString action_;  // of the form being read
};

}  // namespace corvane
