/*
 * Turns submit inputs into native buttons while the HTML is being parsed. A FORM tag sets the
 * action and parses its own content, so the inputs inside read that action from action_ as they
 * are met. Each button's address is fixed at that moment, and a press just delivers it.
 */
#include "startpage/ui/start_page_form_tags.h"

#include <wx/button.h>
#include <wx/html/htmlcell.h>
#include <wx/html/htmlwin.h>

#include "common/ui/wx_text.h"
#include "startpage/start_page_form.h"

namespace corvane {

namespace {

// A colour of an inline style; not ok when it names none the toolkit reads.
wxColour StyleColour(const std::string& style, const char* property) {
    const std::string value = StyleValue(style, property);
    return value.empty() ? wxColour() : wxColour(wxString::FromUTF8(value));
}

}  // namespace

bool StartPageFormTags::HandleTag(const wxHtmlTag& tag) {
    if (tag.GetName() == "FORM") {
        // The outer action is put back afterwards, so a form's action does not leak to the tags
        // after it.
        const wxString outer = action_;
        action_ = tag.GetParam("ACTION");
        ParseInner(tag);
        action_ = outer;
        // True tells the parser the inner content is already done; without it the content would be
        // parsed twice.
        return true;
    }
    if (tag.GetParam("TYPE").IsSameAs("submit", false)) AddSubmitButton(tag);
    return false;
}

void StartPageFormTags::AddSubmitButton(const wxHtmlTag& tag) {
    wxWindow* window = m_WParser->GetWindowInterface()
                           ? m_WParser->GetWindowInterface()->GetHTMLWindow()
                           : nullptr;
    // A parser that works without a window has no parent to offer a button.
    if (!window) return;
    const wxString value = tag.GetParam("VALUE");
    auto* button = new wxButton(window, wxID_ANY, value);
    const std::string style = Utf8(tag.GetParam("STYLE"));
    if (const wxColour back = StyleColour(style, "background-color"); back.IsOk())
        button->SetBackgroundColour(back);
    if (const wxColour text = StyleColour(style, "color"); text.IsOk())
        button->SetForegroundColour(text);
    const std::string url =
        SubmittedFormLink(Utf8(action_), Utf8(tag.GetParam("NAME")), Utf8(value));
    // Both are captured by copy, since action_ will have changed by the time the button is
    // pressed.
    button->Bind(wxEVT_BUTTON, [submit = submit_, url](wxCommandEvent&) { submit(url); });
    m_WParser->GetContainer()->InsertCell(new wxHtmlWidgetCell(button));
}

}  // namespace corvane
