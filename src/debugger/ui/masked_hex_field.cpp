#include "debugger/ui/masked_hex_field.h"

namespace corvane {

CMaskedHexField::CMaskedHexField(wxWindow* parent, std::string mask, const std::string& initial,
                                 int width)
    : wxTextCtrl(parent, wxID_ANY, wxString::FromUTF8(initial.c_str()), wxDefaultPosition,
                 wxSize(width, -1)),
      mask_(std::move(mask)) {
    SetMaxLength(static_cast<unsigned long>(mask_.size()));
    Bind(wxEVT_CHAR, &CMaskedHexField::OnChar, this);
    // Pasted or cut text would break the mask.
    Bind(wxEVT_TEXT_PASTE, [](wxClipboardTextEvent&) {});
    Bind(wxEVT_TEXT_CUT, [](wxClipboardTextEvent&) {});
}

void CMaskedHexField::OnChar(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    long from = 0;
    long to = 0;
    GetSelection(&from, &to);
    const MaskedText now{Text(), from};
    if (key == WXK_BACK || key == WXK_DELETE)
        return Apply(EraseInMask(mask_, now, key == WXK_DELETE));
    const wxChar typed = event.GetUnicodeKey();
    if (typed == WXK_NONE || typed < ' ' || event.ControlDown() || event.AltDown()) {
        event.Skip();  // moving the caret, Tab, copying
        return;
    }
    if (typed < 0x80) Apply(TypeInMask(mask_, now, static_cast<char>(typed)));
}

void CMaskedHexField::Apply(const std::optional<MaskedText>& next) {
    if (!next) return;
    SetValue(wxString::FromUTF8(next->text.c_str()));
    SetInsertionPoint(next->caret);
}

}  // namespace corvane
