// The program's pictures: every toolbar button, pane tab and the About
// dialog show a real picture, drawn with a transparent background rather
// than a letter on a coloured square, and the application has its icon.
#include "shell/ui/product_art.h"

#include <gtest/gtest.h>
#include <wx/artprov.h>
#include <wx/aui/aui.h>
#include <wx/statbmp.h>
#include <algorithm>

#include "shell/frame_commands.h"
#include "shell/ui/command_ids.h"
#include "shell/ui/frame_panes.h"
#include "shell/ui/frame_toolbars.h"
#include "shell/ui/product_art_data.h"
#include "support/dialog_hook.h"
#include "support/main_frame_fixture.h"

namespace corvane {
namespace {

// A picture: some pixels fully transparent, some opaque.
testing::AssertionResult IsPicture(const wxBitmap& bitmap) {
    if (!bitmap.IsOk()) return testing::AssertionFailure() << "no bitmap";
    wxImage image = bitmap.ConvertToImage();
    if (!image.HasAlpha()) return testing::AssertionFailure() << "no transparency";
    int clear = 0, opaque = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x) {
            clear += image.GetAlpha(x, y) == 0;
            opaque += image.GetAlpha(x, y) == 255;
        }
    if (clear == 0 || opaque == 0)
        return testing::AssertionFailure() << clear << " clear, " << opaque << " opaque pixels";
    return testing::AssertionSuccess();
}

TEST(ProductArt, EveryDrawingRendersAtEverySize) {
    ASSERT_FALSE(ArtFiles().empty());
    for (const ArtFile& file : ArtFiles())
        for (int size : {16, 32, 64}) {
            const wxBitmap bitmap = DrawnArt(file.name).GetBitmap(wxSize(size, size));
            EXPECT_EQ(bitmap.GetWidth(), size) << file.name;
            EXPECT_TRUE(IsPicture(bitmap)) << file.name << " at " << size;
        }
    EXPECT_FALSE(DrawnArt("no such drawing").IsOk());
}

using ProductArtTest = test::MainFrameFixture;

TEST_F(ProductArtTest, ToolbarButtonsAndPaneTabsShowPictures) {
    CreateFrame();
    wxAuiManager& manager = *wxAuiManager::GetManager(frame_);
    for (const ToolbarEntry& entry : ToolbarTable()) {
        auto* bar = dynamic_cast<wxAuiToolBar*>(manager.GetPane(entry.name).window);
        ASSERT_NE(bar, nullptr) << entry.name;
        for (int command : entry.buttons) {
            if (command == 0) continue;
            wxAuiToolBarItem* tool = bar->FindTool(WxIdOfCommand(command));
            ASSERT_NE(tool, nullptr) << command;
            EXPECT_TRUE(IsPicture(tool->GetBitmapBundle().GetBitmap(wxSize(16, 16))))
                << entry.name << " " << command;
        }
    }
    // Where the toolkit has a picture, it is the toolkit's.
    auto* standard = dynamic_cast<wxAuiToolBar*>(manager.GetPane("Standard").window);
    const wxImage open =
        standard->FindTool(wxID_OPEN)->GetBitmapBundle().GetBitmap(wxSize(16, 16)).ConvertToImage();
    const wxImage stock =
        wxArtProvider::GetBitmap(wxART_FILE_OPEN, wxART_TOOLBAR, wxSize(16, 16)).ConvertToImage();
    ASSERT_EQ(open.GetSize(), stock.GetSize());
    EXPECT_TRUE(std::equal(open.GetData(), open.GetData() + 16 * 16 * 3, stock.GetData()));

    for (const PaneEntry& entry : PaneTable()) {
        wxWindow* window = frame_->Panes().Window(entry.id);
        if (auto* book = dynamic_cast<wxAuiNotebook*>(window->GetParent())) {
            const int page = book->GetPageIndex(window);
            if (page == wxNOT_FOUND) continue;  // a closed tab
            EXPECT_TRUE(IsPicture(book->GetPageBitmap(static_cast<size_t>(page)))) << entry.caption;
        } else {
            EXPECT_TRUE(manager.GetPane(window).icon.IsOk()) << entry.caption;
        }
    }
    EXPECT_TRUE(frame_->GetIcons().GetIconByIndex(0).IsOk());
    EXPECT_GE(frame_->GetIcons().GetIconCount(), 4u);
}

TEST_F(ProductArtTest, AboutShowsThePicture) {
    CreateFrame();
    std::string title;
    bool picture = false;
    test::OnModalDialog about([&](wxDialog& dialog) {
        title = dialog.GetTitle().utf8_string();
        for (wxWindow* child : dialog.GetChildren())
            if (auto* shown = dynamic_cast<wxStaticBitmap*>(child))
                picture = IsPicture(shown->GetBitmap());
        return wxID_OK;
    });
    wxCommandEvent command(wxEVT_MENU, WxIdOfCommand(cmd::About));
    frame_->ProcessWindowEvent(command);
    EXPECT_EQ(title, "About Corvane 2");
    EXPECT_TRUE(picture);
}

}  // namespace
}  // namespace corvane
