#pragma once
// A masked hex field: a fixed prefix, seven editable hex digits and a fixed
// final "0" (so its value is always a multiple of 16). Typing overwrites the
// digit at the caret; every other change is refused and the text keeps its
// form.
#include <wx/textctrl.h>

#include <cstdint>
#include <optional>
#include <string>

namespace corvane {

class HexFieldCtrl : public wxTextCtrl {
  public:
    HexFieldCtrl(wxWindow* parent, int id, const std::string& prefix, uint32_t value,
                 bool upperCase, const wxSize& size = wxDefaultSize);
    std::optional<uint32_t> Value() const;
    void SetValueNumber(uint32_t value);
    // Types one character at the caret, as a key press does.
    void TypeChar(int key);

  private:
    void OnChar(wxKeyEvent& event);
    void OnText(wxCommandEvent& event);
    std::string prefix_;
    bool upperCase_;
    wxString good_;
};

}  // namespace corvane
