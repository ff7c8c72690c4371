#pragma once
// A text field with a hex mask ("0xHHHHHHH0"): digits are typed over the
// mask's typable positions, Backspace and Delete set them back to 0, and
// the fixed characters cannot be changed, so the text is always a number.
#include <wx/textctrl.h>

#include <optional>
#include <string>

#include "debugger/hex_mask.h"

namespace corvane {

class CMaskedHexField : public wxTextCtrl {
  public:
    CMaskedHexField(wxWindow* parent, std::string mask, const std::string& initial, int width);

    std::string Text() const { return std::string(GetValue().utf8_str()); }

  private:
    void OnChar(wxKeyEvent& event);
    void Apply(const std::optional<MaskedText>& next);

    std::string mask_;
};

}  // namespace corvane
