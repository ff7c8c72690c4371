#include "downloader/ui/hex_field.h"

#include <algorithm>
#include <cctype>

#include "common/ui/wx_text.h"
#include "downloader/hex_rows.h"

namespace corvane {

HexFieldCtrl::HexFieldCtrl(wxWindow* parent, int id, const std::string& prefix, uint32_t value,
                           bool upperCase, const wxSize& size)
    : wxTextCtrl(parent, id, "", wxDefaultPosition, size), prefix_(prefix), upperCase_(upperCase) {
    SetValueNumber(value);
    Bind(wxEVT_CHAR, &HexFieldCtrl::OnChar, this);
    Bind(wxEVT_TEXT, &HexFieldCtrl::OnText, this);
    Bind(wxEVT_TEXT_PASTE, [](wxClipboardTextEvent&) {});
    Bind(wxEVT_TEXT_CUT, [](wxClipboardTextEvent&) {});
}

std::optional<uint32_t> HexFieldCtrl::Value() const {
    return HexFieldValue(prefix_, Utf8(GetValue()));
}

void HexFieldCtrl::SetValueNumber(uint32_t value) {
    good_ = FromUtf8(HexFieldText(prefix_, value, upperCase_));
    ChangeValue(good_);
}

void HexFieldCtrl::TypeChar(int key) {
    const long first = static_cast<long>(prefix_.size());
    const long last = first + 6;  // the seventh digit; the eighth is fixed
    long at = std::clamp(GetInsertionPoint(), first, last + 1);
    if (key == WXK_BACK) {
        if (at > first) SetInsertionPoint(at - 1);
        return;
    }
    if (key > 0x7F || !std::isxdigit(key) || at > last) return;
    const char digit = static_cast<char>(upperCase_ ? std::toupper(key) : std::tolower(key));
    good_ = GetValue();
    good_[static_cast<size_t>(at)] = digit;
    ChangeValue(good_);
    SetInsertionPoint(at + 1);
}

void HexFieldCtrl::OnChar(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    switch (key) {
        case WXK_LEFT:
        case WXK_RIGHT:
        case WXK_HOME:
        case WXK_END:
        case WXK_TAB:
        case WXK_RETURN:
        case WXK_ESCAPE:
            event.Skip();
            return;
        default:
            if (event.ControlDown() || event.AltDown()) return event.Skip();
            TypeChar(key);
    }
}

void HexFieldCtrl::OnText(wxCommandEvent&) {
    // Whatever got past the key filter (a drop, say) is undone.
    if (!Value())
        ChangeValue(good_);
    else
        good_ = GetValue();
}

}  // namespace corvane
