#include "editor/ui/goto_line_dialog.h"

#include <gtest/gtest.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

#include "support/dialog_hook.h"

namespace corvane {
namespace {

TEST(GotoLineDialog, TheFieldHasItsLabel) {
    // The user reads the dialog, types a number and presses OK.
    std::vector<std::string> labels;
    test::OnModalDialog user([&](wxDialog& dialog) {
        for (wxWindow* child : dialog.GetChildren()) {
            if (auto* label = dynamic_cast<wxStaticText*>(child))
                labels.push_back(label->GetLabel().utf8_string());
            if (auto* field = dynamic_cast<wxTextCtrl*>(child)) field->SetValue("42");
        }
        return wxID_OK;
    });
    std::string text;
    ASSERT_TRUE(AskGotoLine(nullptr, text));
    EXPECT_EQ(text, "42");
    EXPECT_EQ(labels, std::vector<std::string>{kGotoLineLabel});
}

}  // namespace
}  // namespace corvane
