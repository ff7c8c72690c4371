#pragma once
// A text field with a hex mask ("0xHHHHHHH0"): whatever the user types,
// pastes or deletes, the text keeps the mask's shape, so it is always a
// number.
#include <wx/textctrl.h>

#include <functional>
#include <string>

namespace corvane {

class CMaskedHexField : public wxTextCtrl {
  public:
    CMaskedHexField(wxWindow* parent, std::string mask, const std::string& initial, int width);

    std::string Text() const { return std::string(GetValue().utf8_str()); }
    // Called after every change of the text.
    void OnChanged(std::function<void()> changed) { changed_ = std::move(changed); }

  private:
    void OnText(wxCommandEvent& event);

    std::string mask_;
    std::string last_;
    std::function<void()> changed_;
};

}  // namespace corvane
