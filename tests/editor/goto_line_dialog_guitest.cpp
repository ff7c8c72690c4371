#include "editor/ui/goto_line_dialog.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

namespace corvane {
namespace {

// Types a number into the dialog's field and presses OK, noting the texts
// the dialog shows.
class TypeLineNumber : public wxModalDialogHook {
  public:
    TypeLineNumber() { Register(); }
    ~TypeLineNumber() override { Unregister(); }
    std::vector<std::string> labels;

  protected:
    int Enter(wxDialog* dialog) override {
        for (wxWindow* child : dialog->GetChildren()) {
            if (auto* label = dynamic_cast<wxStaticText*>(child))
                labels.push_back(label->GetLabel().utf8_string());
            if (auto* field = dynamic_cast<wxTextCtrl*>(child)) field->SetValue("42");
        }
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}
};

TEST(GotoLineDialog, TheFieldHasItsLabel) {
    TypeLineNumber user;
    std::string text;
    ASSERT_TRUE(AskGotoLine(nullptr, text));
    EXPECT_EQ(text, "42");
    EXPECT_EQ(user.labels, std::vector<std::string>{kGotoLineLabel});
}

}  // namespace
}  // namespace corvane
