// What the main window keeps across a restart, and what its status bar
// shows of the keyboard and the caret.
#include <gtest/gtest.h>
#include <wx/aui/aui.h>
#include <wx/statusbr.h>

#include "editor/editor_control.h"
#include "editor/sci.h"
#include "shell/editor_settings_io.h"
#include "shell/frame_commands.h"
#include "shell/ui/command_ids.h"
#include "shell/ui/frame_panes.h"
#include "support/main_frame_fixture.h"

namespace corvane {
namespace {

class LayoutDefaultsTest : public test::MainFrameFixture {
  protected:
    // The notebook that holds the Build pane, docked at the bottom.
    wxWindow* BottomDock() { return frame_->Panes().Window(pane::Build)->GetParent(); }
    std::string Field(int field) {
        return frame_->GetStatusBar()->GetStatusText(field).utf8_string();
    }
};

TEST_F(LayoutDefaultsTest, ADockResizedByTheUserKeepsItsSizeAfterARestart) {
    CreateFrame();
    wxAuiManager& manager = *wxAuiManager::GetManager(frame_);
    const int before = BottomDock()->GetSize().GetHeight();
    // The user drags the sash above the bottom dock 150 pixels up.
    wxString perspective;
    for (const auto& part : wxSplit(manager.SavePerspective(), '|', '\0')) {
        if (part.StartsWith("dock_size(3,")) {
            long size = 0;
            part.AfterFirst('=').ToLong(&size);
            perspective << part.BeforeFirst('=') << '=' << size + 150 << '|';
        } else if (!part.empty()) {
            perspective << part << '|';
        }
    }
    manager.LoadPerspective(perspective);
    const int resized = BottomDock()->GetSize().GetHeight();
    ASSERT_GE(resized, before + 100);

    DestroyFrame();
    CreateFrame();
    EXPECT_EQ(BottomDock()->GetSize().GetHeight(), resized);
}

TEST_F(LayoutDefaultsTest, LineNumbersStayAsTheyWereLeft) {
    CreateFrame();
    ASSERT_FALSE(editor_.viewLineNumber);
    wxCommandEvent lineNumber(wxEVT_MENU, WxIdOfCommand(cmd::LineNumber));
    frame_->ProcessWindowEvent(lineNumber);
    DestroyFrame();
    CEditorSettings next;
    LoadEditorSettings(store_, next);
    EXPECT_TRUE(next.viewLineNumber);
}

TEST_F(LayoutDefaultsTest, StatusBarFollowsTheLockKeysAndTheCaret) {
    bool caps = true;
    keyState_ = [&](wxKeyCode key) { return key == WXK_CAPITAL ? caps : key == WXK_NUMLOCK; };
    CreateFrame();
    wxTheApp->ProcessIdle();
    EXPECT_EQ(Field(2), "CAP");
    EXPECT_EQ(Field(3), "NUM");
    EXPECT_EQ(Field(4), "");
    caps = false;
    wxTheApp->ProcessIdle();
    EXPECT_EQ(Field(2), "");

    test::WriteFileBytes(dir_.path() / "a.c", "int a;\n");
    CCorvaneDoc* doc = OpenSource(dir_ / "a.c");
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(WaitFor([&] { return !Field(1).empty(); }, "the caret position to show"));
    EXPECT_EQ(Field(1), "Ln    1, Col    1");
    manager_->CloseDocument(doc);
    Settle();
    wxTheApp->ProcessIdle();
    EXPECT_EQ(Field(1), "");
}

}  // namespace
}  // namespace corvane
