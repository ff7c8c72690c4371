#pragma once
// "Add Expression": asks for a watch expression. The dialog can be resized
// (the field takes the width) and reopens where it was last closed.
#include <optional>
#include <string>

#include "project/ui/placed_dialog.h"

class wxTextCtrl;

namespace corvane {

inline constexpr char kAddExpressionTitle[] = "Add Expression";
inline constexpr char kAddExpressionPlacement[] = "CAddExpressionDlg";
inline constexpr char kExpressionControlCharacterRefusal[] =
    "The expression must not contain control characters (tabs, line ends).";

class CAddExpressionDlg : public PlacedDialog {
  public:
    CAddExpressionDlg(wxWindow* parent, SettingsStore& store);
    std::string Text() const;
    wxTextCtrl* Field() const { return field_; }

  private:
    wxTextCtrl* field_;
};

// Shows the dialog; the expression entered, or nothing on Cancel or an
// empty text.
std::optional<std::string> AskWatchExpression(wxWindow* parent, SettingsStore& store);

}  // namespace corvane
