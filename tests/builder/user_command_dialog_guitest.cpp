#include "builder/ui/user_command_dialog.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "project/project.h"

namespace corvane {
namespace {

// Answers the dialog once its modal loop runs: types text and presses the button.
void AnswerDialog(const wxString& text, int button) {
    wxTheApp->CallAfter([text, button] {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* dialog = dynamic_cast<CUserCommandDialog*>(window);
            if (!dialog || !dialog->IsModal()) continue;
            dialog->CommandField()->SetValue(text);
            dialog->EndModal(button);
        }
    });
}

TEST(UserCommandDialog, OkStoresTheCommandAndCancelKeepsTheOld) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "frame");
    Project project;
    project.userCommand = "old";
    project.ProjectModified = false;

    AnswerDialog("cp output/app.bin /srv/tftp", wxID_CANCEL);
    EXPECT_FALSE(EditUserCommand(frame, project));
    EXPECT_EQ(project.userCommand, "old");
    EXPECT_FALSE(project.ProjectModified);

    AnswerDialog("cp output/app.bin /srv/tftp", wxID_OK);
    EXPECT_TRUE(EditUserCommand(frame, project));
    EXPECT_EQ(project.userCommand, "cp output/app.bin /srv/tftp");
    EXPECT_TRUE(project.ProjectModified);

    CUserCommandDialog dialog(frame, "make flash");
    EXPECT_EQ(dialog.GetTitle(), "Add User Command");
    EXPECT_EQ(dialog.CommandField()->GetValue(), "make flash");
    bool promptShown = false;
    for (wxWindow* child : dialog.GetChildren())
        if (auto* label = dynamic_cast<wxStaticText*>(child))
            promptShown |= label->GetLabel() == "This Command is executed after \"Build Target\"";
    EXPECT_TRUE(promptShown);
    frame->Destroy();
}

}  // namespace
}  // namespace corvane
