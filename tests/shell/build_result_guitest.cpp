// A build through the main frame with the kit's real compiler: a failed
// build is told as failed, in the Build pane and the status bar, and its
// error leads to the column it names.
#include <gtest/gtest.h>
#include <wx/statusbr.h>

#include "builder/build_monitor.h"
#include "builder/build_outcome.h"
#include "builder/makefile_generator.h"
#include "builder/ui/output_pane.h"
#include "editor/editor_control.h"
#include "editor/sci.h"
#include "editor/ui/corvane_doc.h"
#include "shell/frame_commands.h"
#include "shell/ui/command_ids.h"
#include "shell/ui/frame_panes.h"
#include "support/main_frame_fixture.h"
#include "toolchain/kit_test_support.h"

namespace corvane {
namespace {

class BuildResultTest : public test::MainFrameFixture {
  protected:
    // Scans and compiles with the real compiler, on a machine others share.
    static constexpr std::chrono::minutes kBuildDeadline{2};

    // Builds the active project as F7 does and waits for the end.
    std::string Build() {
        frame_->SetStatusText("", 0);
        wxCommandEvent build(wxEVT_MENU, WxIdOfCommand(cmd::BuildProject));
        frame_->ProcessWindowEvent(build);
        EXPECT_TRUE(WaitFor([&] { return !Status().empty() && Status() != kMakingMakefileStatus; },
                            "the build to end", kBuildDeadline));
        Pane().Flush();
        return Status();
    }
    std::string Status() { return frame_->GetStatusBar()->GetStatusText(0).utf8_string(); }
    COutputPane& Pane() { return *frame_->OutputPane(pane::Build); }
    // The colour of the pane's text at its first occurrence of text.
    wxColour ColourOf(const std::string& text) {
        const int at = Pane().FindText(0, Pane().GetLength(), wxString::FromUTF8(text));
        EXPECT_GE(at, 0) << text;
        return Pane().StyleGetForeground(Pane().GetStyleAt(at));
    }
};

TEST_F(BuildResultTest, AFailedBuildIsToldAsFailedAndItsErrorLeadsToItsColumn) {
    test::kit::UseKit();
    InstallMakefileGenerator();
    CreateFrame();
    const auto solution = OpenExampleSolution();
    Settle();
    auto* main = dynamic_cast<CCorvaneDoc*>(manager_->GetCurrentDocument());
    ASSERT_NE(main, nullptr);
    ASSERT_EQ(main->Path(), (solution.parent_path() / "main.c").string());
    CEditorControl& editor = *main->Control();
    const int lastLine = editor.LineCount();
    editor.Send(sci::SCI_GOTOPOS, editor.Length());
    const std::string broken = "\nint broken(void) {\n\treturn missing_name;\n}\n";
    editor.SendText(sci::SCI_ADDTEXT, broken.size(), broken.data());
    ASSERT_TRUE(main->Save());

    EXPECT_EQ(Build(), "Build failed: 1 error(s), 1 warning(s)");
    EXPECT_EQ(ColourOf(kBuildCompletedLine), wxColour(kRedText.red, kRedText.green, kRedText.blue));

    const std::string error = "main.c:" + std::to_string(lastLine + 2) + ":16: error:";
    const int errorAt = Pane().FindText(0, Pane().GetLength(), wxString::FromUTF8(error));
    ASSERT_GE(errorAt, 0) << Pane().PlainText();
    editor.Send(sci::SCI_GOTOPOS, 0);
    Pane().GotoPos(errorAt);
    Pane().SelectLineAndNavigate();
    Settle();
    const int named = editor.PositionFromLine(lastLine + 1) + 8;  // after the tab and "return "
    EXPECT_EQ(editor.TextRange(named, named + 12), "missing_name");
    EXPECT_EQ(editor.CurrentPosition(), named);
    EXPECT_TRUE(editor.LineHasMarker(lastLine + 1, kDiagnosticMarker));

    editor.Send(sci::SCI_UNDO);
    ASSERT_TRUE(main->Save());
    EXPECT_EQ(Build(), "Build succeeded");
    EXPECT_EQ(ColourOf(kBuildCompletedLine),
              wxColour(kBlueText.red, kBlueText.green, kBlueText.blue));
}

}  // namespace
}  // namespace corvane
