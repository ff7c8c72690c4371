// Every key a menu names is the key that carries the command out, and a
// command with a key names it.
#include <gtest/gtest.h>
#include <wx/menu.h>
#include <wx/stockitem.h>

#include <memory>
#include <vector>

#include "shell/frame_commands.h"
#include "shell/ui/command_ids.h"
#include "shell/ui/frame_menus.h"
#include "support/main_frame_fixture.h"

namespace corvane {
namespace {

void CollectItems(wxMenu& menu, std::vector<wxMenuItem*>& items) {
    for (wxMenuItem* item : menu.GetMenuItems()) {
        if (item->IsSubMenu())
            CollectItems(*item->GetSubMenu(), items);
        else if (!item->IsSeparator())
            items.push_back(item);
    }
}

std::vector<wxMenuItem*> Items(wxMenuBar& bar) {
    std::vector<wxMenuItem*> items;
    for (size_t i = 0; i < bar.GetMenuCount(); ++i) CollectItems(*bar.GetMenu(i), items);
    return items;
}

bool SameKey(const wxAcceleratorEntry& a, const wxAcceleratorEntry& b) {
    return a.GetFlags() == b.GetFlags() && a.GetKeyCode() == b.GetKeyCode();
}

TEST(MenuLabels, EveryKeyNamedIsTheKeyThatActsAndEveryKeyedCommandNamesOne) {
    std::unique_ptr<wxMenuBar> bar(CreateMainMenuBar().bar);
    const auto keys = MainAccelerators();
    for (wxMenuItem* item : Items(*bar)) {
        const std::string text = item->GetItemLabel().utf8_string();
        std::unique_ptr<wxAcceleratorEntry> named(item->GetAccel());
        // A key written into the text itself would name a key the toolkit
        // never binds.
        const std::string shown = item->GetItemLabelText().utf8_string();
        for (const char* key : {"Ctrl+", "Shift+", "Alt+", " F1", " F2", " F5", " F9"})
            EXPECT_EQ(shown.find(key), std::string::npos) << text;
        if (named) {
            bool acts = false;
            for (const auto& key : keys)
                if (SameKey(key, *named)) acts = key.GetCommand() == item->GetId();
            EXPECT_TRUE(acts) << text;
        } else {
            // GTK would show its own key for a stock id (Exit Ctrl+Q).
            EXPECT_FALSE(wxIsStockID(item->GetId())) << text;
        }
        for (const auto& key : keys) {
            if (key.GetCommand() == item->GetId()) {
                EXPECT_TRUE(named) << text << " has a key";
            }
        }
    }
}

using MenuCommandsTest = test::MainFrameFixture;

TEST_F(MenuCommandsTest, CloseAndItsTabMenuEntryCloseTheActiveDocument) {
    CreateFrame();
    for (const char* name : {"a.c", "b.c"}) test::WriteFileBytes(dir_.path() / name, "int x;\n");
    ASSERT_NE(OpenSource(dir_ / "a.c"), nullptr);
    ASSERT_NE(OpenSource(dir_ / "b.c"), nullptr);
    wxMenuBar* bar = frame_->GetMenuBar();
    const int close = WxIdOfCommand(cmd::CloseDocument);
    frame_->DoMenuUpdates();
    ASSERT_TRUE(bar->IsEnabled(close));
    wxMenu* file = nullptr;
    bar->FindItem(close, &file);
    file->SendEvent(close);
    Settle();
    ASSERT_EQ(OpenSourceDocuments(*manager_).size(), 1u);
    EXPECT_EQ(OpenSourceDocuments(*manager_)[0]->Path(), dir_ / "a.c");

    wxCommandEvent fromTabMenu(wxEVT_MENU, close);
    frame_->ProcessWindowEvent(fromTabMenu);
    Settle();
    EXPECT_TRUE(OpenSourceDocuments(*manager_).empty());
    frame_->DoMenuUpdates();
    EXPECT_FALSE(bar->IsEnabled(close));
}

}  // namespace
}  // namespace corvane
