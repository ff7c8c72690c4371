// The File Explorer pane: its file masks and the selection kept from run to
// run.
#include <wx/choice.h>
#include <wx/dirctrl.h>
#include <wx/treectrl.h>

#include <algorithm>

#include "downloader/flashwick_frame_fixture.h"

namespace corvane::test {
namespace {

using ExplorerFrame = FlashwickFrameFixture;

// The names below the selected folder, which is expanded to list them.
std::vector<std::string> ShownBelowSelection(wxGenericDirCtrl& explorer) {
    // The first child is asked for only after Expand, because the directory control fills a
    // folder's items when it is expanded.
    wxTreeCtrl& tree = *explorer.GetTreeCtrl();
    const wxTreeItemId folder = tree.GetSelection();
    tree.Expand(folder);
    std::vector<std::string> names;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId item = tree.GetFirstChild(folder, cookie); item.IsOk();
         item = tree.GetNextChild(folder, cookie))
        names.push_back(tree.GetItemText(item).utf8_string());
    // Sorting by byte value makes the result independent of the tree's own order and puts capitals
    // first: "B.BIN" comes before "a.bin".
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(ExplorerFrame, MasksIgnoreCaseAndStarDotStarShowsEveryFile) {
    const auto folder = files_.path() / "images";
    std::filesystem::create_directories(folder / "nested");
    for (const char* name : {"a.bin", "B.BIN", "blinky", "notes.txt"})
        WriteFileBytes(folder / name, "x");
    // The path has to be in the settings before CreateFrame, since the frame selects it while
    // starting.
    settings_.selectedPath = folder.string();
    CreateFrame();
    wxGenericDirCtrl& explorer = frame_->Explorer();
    EXPECT_EQ(explorer.GetPath(), folder.string());
    EXPECT_EQ(ShownBelowSelection(explorer),
              (std::vector<std::string>{"B.BIN", "a.bin", "blinky", "nested", "notes.txt"}));

    // SetSelection sends no event, so the box is set and ChooseMask is then called directly to
    // apply the mask.
    frame_->MaskBox().SetSelection(1);
    frame_->ChooseMask(1);
    EXPECT_EQ(explorer.GetPath(), folder.string());
    // The new mask keeps the folder selected but collapses it; the helper's next Expand then lists
    // it with the new filter.
    EXPECT_FALSE(explorer.GetTreeCtrl()->IsExpanded(explorer.GetTreeCtrl()->GetSelection()));
    // Mask 1 drops "blinky" and "notes.txt", while the folder "nested" stays because masks apply
    // to files only.
    EXPECT_EQ(ShownBelowSelection(explorer),
              (std::vector<std::string>{"B.BIN", "a.bin", "nested"}));
}

TEST_F(ExplorerFrame, TheSelectedFolderAndItsExpansionAreKept) {
    const auto folder = files_.path() / "kept";
    std::filesystem::create_directories(folder / "inner");
    // Both values are tried, so neither a fixed state nor the default can pass for the restored
    // one.
    for (bool expanded : {true, false}) {
        SCOPED_TRACE(expanded);
        settings_.selectedPath = folder.string();
        settings_.expanded = expanded;
        CreateFrame();
        wxTreeCtrl& tree = *frame_->Explorer().GetTreeCtrl();
        EXPECT_EQ(frame_->Explorer().GetPath(), folder.string());
        EXPECT_EQ(tree.IsExpanded(tree.GetSelection()), expanded);
        DestroyFrame();
        EXPECT_EQ(store_.GetText("settings", "selpath", ""), folder.string());
        // The fallback of -1 is neither 0 nor 1, so a value that was not stored fails in both
        // rounds. The store is read after DestroyFrame to include what closing writes.
        EXPECT_EQ(store_.GetInt("settings", "bExpand", -1), expanded ? 1 : 0);
    }
}

}  // namespace
}  // namespace corvane::test
