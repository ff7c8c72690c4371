#pragma once
#include <string>

class wxWindow;

namespace corvane {

// The "Goto Line" dialog: one edit field with OK and Cancel. True on OK,
// with the field's text.
bool AskGotoLine(wxWindow* parent, std::string& text);

}  // namespace corvane
