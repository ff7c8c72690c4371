#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

#include "debugger/modal_user.h"
#include "debugger/ui/add_breakpoint_dialog.h"
#include "debugger/ui/debug_configuration_dialog.h"
#include "project/project.h"
#include "support/gui_events.h"
#include "support/recorded_messages.h"

namespace corvane {
namespace {

std::vector<std::string> Labels(wxWindow& dialog) {
    std::vector<std::string> labels;
    for (wxWindow* child : dialog.GetChildren())
        if (auto* label = dynamic_cast<wxStaticText*>(child))
            labels.push_back(label->GetLabel().utf8_string());
    return labels;
}

class DebuggerDialogsTest : public testing::Test {
  protected:
    void SetUp() override { frame_ = new wxFrame(nullptr, wxID_ANY, "main"); }
    void TearDown() override { frame_->Destroy(); }
    wxFrame* frame_ = nullptr;
};

TEST_F(DebuggerDialogsTest, DebugConfigurationEditsTheScriptLineByLine) {
    Project project;
    project.debuggerScript = "target remote /dev/com1\r\nload";
    project.ProjectListModified = false;

    std::string shownScript;
    test::InNextModal<CDebugConfigurationDlg>([&](CDebugConfigurationDlg& dialog) {
        EXPECT_EQ(dialog.GetTitle(), "Debug Target Configuration");
        EXPECT_EQ(Labels(dialog),
                  std::vector<std::string>{"Insert GDB initialize command script\n"
                                           "Like \"target remote /dev/com1\" (remote debug)"});
        EXPECT_TRUE(dialog.ScriptField()->IsMultiLine());  // Enter makes a new line
        shownScript = dialog.ScriptField()->GetValue().utf8_string();
        dialog.ScriptField()->SetValue(
            "target remote | tessel-board kestrel output/app.elf\nload\n\nbreak main");
        test::Click(dialog, wxID_OK);
    });
    ASSERT_TRUE(EditDebugConfiguration(frame_, project));
    EXPECT_EQ(shownScript, "target remote /dev/com1\nload");
    EXPECT_EQ(project.debuggerScript,
              "target remote | tessel-board kestrel output/app.elf\r\nload\r\n\r\nbreak main");
    EXPECT_TRUE(project.ProjectListModified);

    project.ProjectListModified = false;
    test::InNextModal<CDebugConfigurationDlg>([](CDebugConfigurationDlg& dialog) {
        dialog.ScriptField()->SetValue("load");
        test::Click(dialog, wxID_CANCEL);
    });
    EXPECT_FALSE(EditDebugConfiguration(frame_, project));
    EXPECT_EQ(project.debuggerScript,
              "target remote | tessel-board kestrel output/app.elf\r\nload\r\n\r\nbreak main");
    EXPECT_FALSE(project.ProjectListModified);
}

TEST_F(DebuggerDialogsTest, AddBreakpointGivesTheTextTyped) {
    struct Case {
        const char* typed;
        int button;
        std::optional<std::string> result;
    };
    const Case cases[] = {
        {"main.c:12", wxID_OK, "main.c:12"},
        {"main", wxID_OK, "main"},
        {"main.c:12", wxID_CANCEL, std::nullopt},
        {"", wxID_OK, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        std::vector<std::string> labels;
        test::InNextModal<CAddBreakpointDlg>([&](CAddBreakpointDlg& dialog) {
            EXPECT_EQ(dialog.GetTitle(), "Add Breakpoint");
            labels = Labels(dialog);
            dialog.Field()->SetValue(c.typed);
            test::Click(dialog, c.button);
        });
        EXPECT_EQ(AskBreakpointPlace(frame_), c.result);
        EXPECT_EQ(labels, std::vector<std::string>{
                              "\"Filename:linenum\" or Function\nex) main.c:12 or main"});
    }
}

TEST_F(DebuggerDialogsTest, AddBreakpointRefusesControlCharactersAndStaysOpen) {
    test::RecordedMessages messages;
    int refusals = 0;
    test::InNextModal<CAddBreakpointDlg>([&](CAddBreakpointDlg& dialog) {
        // Each would end the debugger's command line early or garble it.
        for (const char* typed : {"main.c:12\ndelete", "main\t", "ma\x1bin", "main\x7f"}) {
            dialog.Field()->SetValue(typed);
            test::Click(dialog, wxID_OK);
            refusals += dialog.IsModal();
        }
        dialog.Field()->SetValue("uart.c:18");
        test::Click(dialog, wxID_OK);
    });
    EXPECT_EQ(AskBreakpointPlace(frame_), "uart.c:18");
    EXPECT_EQ(refusals, 4);
    EXPECT_EQ(messages.Messages(), std::vector<std::string>(4, kControlCharacterRefusal));
}

}  // namespace
}  // namespace corvane
