// Flashwick2's status bar and its bars' Customize dialog, in the real main
// window.
#include <wx/aui/aui.h>
#include <wx/checklst.h>
#include <wx/menu.h>
#include <wx/statusbr.h>

#include <set>

#include "shell/ui/customize_dialog.h"

#include "downloader/flashwick_frame_fixture.h"
#include "downloader/ui/fw_commands.h"

namespace corvane {
namespace {

using FlashwickBars = test::FlashwickFrameFixture;

// The key query is replaced through keyState_, which has to be set before CreateFrame because the
// frame receives it on construction.
TEST_F(FlashwickBars, TheLockKeysShowWhileTheyAreOnAndGoWhenTheyAreOff) {
    std::set<wxKeyCode> on{WXK_CAPITAL, WXK_SCROLL};
    // The set is captured by reference, so assigning to it later changes what the frame sees
    // without another query being installed.
    keyState_ = [&on](wxKeyCode key) { return on.count(key) > 0; };
    CFlashwickFrame& frame = CreateFrame();
    // The fields follow the keys in idle time, so the test runs an idle pass itself before it
    // reads them.
    wxTheApp->ProcessIdle();
    wxStatusBar& bar = *frame.GetStatusBar();
    EXPECT_EQ(bar.GetStatusText(1), "CAP");
    EXPECT_EQ(bar.GetStatusText(2), "");
    EXPECT_EQ(bar.GetStatusText(3), "SCRL");

    on = {WXK_NUMLOCK};
    wxTheApp->ProcessIdle();
    EXPECT_EQ(bar.GetStatusText(1), "");
    EXPECT_EQ(bar.GetStatusText(2), "NUM");
    EXPECT_EQ(bar.GetStatusText(3), "");
}

// Searches depth first, the window itself before its children, and returns the first check list
// found or null if there is none.
wxCheckListBox* FindCheckList(wxWindow* window) {
    if (auto* list = dynamic_cast<wxCheckListBox*>(window)) return list;
    for (wxWindow* child : window->GetChildren())
        if (wxCheckListBox* list = FindCheckList(child)) return list;
    return nullptr;
}

TEST_F(FlashwickBars, CustomizingListsAndHidesThisProgramsOwnBars) {
    CFlashwickFrame& frame = CreateFrame();
    wxMenuItem* item = frame.GetMenuBar()->FindItem(fw::Customize);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetItemLabelText(), "Customize...");
    EXPECT_TRUE(Enabled(fw::Customize));

    wxAuiManager& manager = *wxAuiManager::GetManager(&frame);
    CustomizeDialog dialog(&frame, manager, *frame.GetMenuBar());
    wxCheckListBox* bars = FindCheckList(&dialog);
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->GetCount(), 2u);
    EXPECT_EQ(bars->GetString(0), "Standard");
    EXPECT_EQ(bars->GetString(1), "Select Mode");
    // Check sends no event when called from code, so the pane is hidden by Apply reading the
    // boxes, without the dialog ever being shown.
    bars->Check(1, false);
    dialog.Apply();
    EXPECT_FALSE(manager.GetPane("Select Mode").IsShown());
    EXPECT_TRUE(manager.GetPane("Standard").IsShown());
}

}  // namespace
}  // namespace corvane
