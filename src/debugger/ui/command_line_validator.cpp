/*
 * Tests the field's UTF-8 bytes and, on the first control character, shows the owner's message,
 * puts the focus back and answers false, which keeps the dialog open.
 */
#include "debugger/ui/command_line_validator.h"

#include <wx/textctrl.h>

#include <algorithm>

#include "common/show_message.h"

namespace corvane {

namespace {

bool HasControlCharacter(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        // Where char is signed, the bytes of a multi-byte character are negative and would count
        // as below 0x20 without this cast.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
    });
}

}  // namespace

bool CommandLineValidator::Validate(wxWindow*) {
    auto* field = static_cast<wxTextCtrl*>(GetWindow());
    if (!HasControlCharacter(field->GetValue().utf8_string())) return true;
    ShowMessage(refusal_, MessageKind::Stop);
    field->SetFocus();
    return false;
}

}  // namespace corvane
