#include "debugger/ui/masked_hex_field.h"

#include <algorithm>

#include "debugger/hex_mask.h"

namespace corvane {

CMaskedHexField::CMaskedHexField(wxWindow* parent, std::string mask, const std::string& initial,
                                 int width)
    : wxTextCtrl(parent, wxID_ANY, wxString::FromUTF8(initial.c_str()), wxDefaultPosition,
                 wxSize(width, -1)),
      mask_(std::move(mask)),
      last_(initial) {
    Bind(wxEVT_TEXT, &CMaskedHexField::OnText, this);
}

// The toolkit has already changed the text (input methods bypass key
// events), so the edit is put into shape afterwards.
void CMaskedHexField::OnText(wxCommandEvent&) {
    const std::string edited = Text();
    const auto fits = FitMask(mask_, edited);
    const std::string fitted = fits.value_or(last_);
    if (fitted != edited) {
        const long caret = GetInsertionPoint();
        ChangeValue(wxString::FromUTF8(fitted.c_str()));
        SetInsertionPoint(std::min<long>(caret, static_cast<long>(fitted.size())));
    }
    if (!fits) {
        // The toolkit moves the caret past a refused key once this returns.
        const long refused = std::max<long>(0, static_cast<long>(edited.size() - last_.size()));
        CallAfter(
            [this, refused] { SetInsertionPoint(std::max(0L, GetInsertionPoint() - refused)); });
    }
    if (fitted == last_) return;
    last_ = fitted;
    if (changed_) changed_();
}

}  // namespace corvane
