#pragma once
#include <string>

class wxWindow;

namespace corvane {

inline constexpr char kGotoLineLabel[] = "Line number:";

// The "Goto Line" dialog: one edit field under its label, with OK and
// Cancel. True on OK, with the field's text.
bool AskGotoLine(wxWindow* parent, std::string& text);

}  // namespace corvane
