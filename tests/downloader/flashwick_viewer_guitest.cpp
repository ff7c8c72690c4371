// The binary viewer windows: the hex table, the "File Offset" box and the
// reloads after changes by other programs.
#include <sys/stat.h>

#include "downloader/flashwick_frame_fixture.h"
#include "downloader/ui/fw_commands.h"
#include "downloader/ui/hex_field.h"
#include "downloader/ui/hex_table.h"
#include "downloader/ui/mode_dialogs.h"
#include "support/app_activation.h"
#include "support/outside_changes.h"

namespace corvane::test {
namespace {

using ViewerFrame = FlashwickFrameFixture;

// Returns the whole row as shown: the address at index 0, the sixteen bytes at 1 to 16 and the
// text at 17.
std::vector<std::string> RowCells(CFlashwick2View& view, long row) {
    std::vector<std::string> cells;
    for (long column = 0; column < view.Table().GetColumnCount(); ++column)
        cells.push_back(view.Table().CellText(row, column).utf8_string());
    return cells;
}

// Puts the caret just behind the fixed prefix first, so the keys fill the number from its leftmost
// digit. The field must be one that uses kOffsetPrefix.
void TypeDigits(HexFieldCtrl& field, const std::string& keys) {
    field.SetInsertionPoint(static_cast<long>(std::string(kOffsetPrefix).size()));
    for (char key : keys) field.TypeChar(key);
}

TEST_F(ViewerFrame, ATwentyByteFileShowsTwoRows) {
    CreateFrame();
    const std::string path = files_ / "twenty.bin";
    // The first sixteen bytes fill a row and the other four start a second. 0x1F, 0x7F and 0x80
    // lie just outside the printable range, 0x20 to 0x7E, and show as dots.
    WriteFileBytes(path, std::string("0123456789ABCDE\x7F", 16) + "\x1F ~\x80");
    CFlashwick2View* view = Open(path);
    ASSERT_TRUE(view);
    HexTable& table = view->Table();
    EXPECT_EQ(table.GetId(), kHexTableId);
    ASSERT_EQ(table.GetColumnCount(), 18);
    wxListItem title;
    title.SetMask(wxLIST_MASK_TEXT);
    // Only the columns at the edges are checked: the address, the first and last byte, and the
    // text.
    for (int column : {0, 1, 16, 17}) {
        table.GetColumn(column, title);
        const char* expected[] = {"ADDRESS", "0", "F", "  ASCII  "};
        EXPECT_EQ(title.GetText(), expected[column == 0    ? 0
                                            : column == 1  ? 1
                                            : column == 16 ? 2
                                                           : 3]);
    }
    ASSERT_EQ(table.GetItemCount(), 2);
    EXPECT_EQ(RowCells(*view, 0),
              (std::vector<std::string>{"0x00000000", "30", "31", "32", "33", "34", "35", "36",
                                        "37", "38", "39", "41", "42", "43", "44", "45", "7F",
                                        "0123456789ABCDE."}));
    EXPECT_EQ(RowCells(*view, 1),
              (std::vector<std::string>{"0x00000010", "1F", "20", "7E", "80", "", "", "", "", "",
                                        "", "", "", "", "", "", "", ". ~."}));
    // No mode is loaded, so downloading is disabled even with a file open, while reloading needs
    // no mode.
    EXPECT_TRUE(Enabled(fw::DownloadToTarget) == false);
    EXPECT_TRUE(Enabled(fw::Reload));
}

TEST_F(ViewerFrame, TheOffsetBoxTakesSevenHexDigitsAndReloadStartsThere) {
    CreateFrame();
    const std::string path = files_ / "data.bin";
    WriteFileBytes(path, std::string(100, 'a'));
    CFlashwick2View* view = Open(path);
    ASSERT_TRUE(view);
    HexFieldCtrl& box = frame_->OffsetBox();
    EXPECT_EQ(box.GetValue(), "File Offset: 0x00000000");
    // Six zeros fill six digits, "x" is skipped, "1" becomes the seventh, "g" is skipped and "9"
    // finds no digit left to replace.
    TypeDigits(box, "000000x1g9");  // only hex digits count; the last "0" stays
    EXPECT_EQ(box.GetValue(), "File Offset: 0x00000010");
    Command(fw::Reload);
    EXPECT_EQ(view->Offset(), 0x10u);
    EXPECT_EQ(RowCells(*view, 0)[0], "0x00000010");
    // The 84 bytes make five full rows and one of four bytes.
    EXPECT_EQ(view->Table().GetItemCount(), 6);  // 84 bytes from 0x10

    TypeDigits(box, "fffffff");
    EXPECT_EQ(box.GetValue(), "File Offset: 0xFFFFFFF0");
    Command(fw::Reload);
    EXPECT_EQ(view->Table().GetItemCount(), 0);  // beyond the end: empty
}

// Each window keeps the offset of its own last reload. The offset box is shared and ends at 0x30,
// so a reload that took its value from the box would move the first window away from 0x20.
TEST_F(ViewerFrame, AnOutsideChangeReloadsEachWindowAtItsOwnAddress) {
    CreateFrame();
    const std::string first = files_ / "first.bin", second = files_ / "second.bin";
    WriteFileBytes(first, std::string(64, 'a'));
    WriteFileBytes(second, std::string(64, 'b'));
    // The second file is opened first, so that the first one's window is the active one when the
    // first Reload is sent.
    CFlashwick2View* secondView = Open(second);  // at 0
    CFlashwick2View* firstView = Open(first);
    ASSERT_TRUE(firstView && secondView);
    TypeDigits(frame_->OffsetBox(), "0000002");
    Command(fw::Reload);  // the first window, active, goes to 0x20
    static_cast<wxAuiMDIChildFrame*>(secondView->GetFrame())->Activate();
    // The activation has to be handled before Reload, which goes to the current view; the check
    // below makes sure that it has changed.
    HandleAllQueuedEvents();
    ASSERT_EQ(manager_->GetCurrentView(), secondView);
    TypeDigits(frame_->OffsetBox(), "0000003");
    Command(fw::Reload);  // and the second to 0x30, the latest offset
    ASSERT_EQ(firstView->Offset(), 0x20u);

    // The file is changed while the program is inactive, because the check for outside changes
    // happens when it becomes active again.
    SendAppActivation(false);
    WriteFileBytes(first, std::string(64, 'c'));
    // The new content has the same 64 bytes in length, so the change must show in the time.
    // Setting it explicitly avoids two writes that share one timestamp.
    SetFileTime(first, {1'700'000'000, 0});
    SendAppActivation(true);
    HandleAllQueuedEvents();
    EXPECT_EQ(Messages(), std::vector<std::string>{
                              first + " has been modified outside.\nIt will be reloaded !"});
    // The reload brings in the new bytes without going back to the start of the file.
    EXPECT_EQ(RowCells(*firstView, 0)[0], "0x00000020");
    EXPECT_EQ(RowCells(*firstView, 0)[17], std::string(16, 'c'));
    EXPECT_EQ(RowCells(*secondView, 0)[0], "0x00000030");

    // Switching back and forth without a change shows nothing more.
    sink_->Clear();
    SendAppActivation(false);
    SendAppActivation(true);
    EXPECT_TRUE(Messages().empty());

    SendAppActivation(false);
    std::filesystem::remove(second);
    SendAppActivation(true);
    HandleAllQueuedEvents();
    EXPECT_EQ(Messages(),
              std::vector<std::string>{second + " has been deleted or is no longer avilable."});
    // The deleted file's document is closed, and the first one stays open.
    EXPECT_EQ(manager_->GetDocumentsVector().size(), 1u);
}

TEST_F(ViewerFrame, OnlyRegularFilesOpenAndTheUserIsToldWhy) {
    CreateFrame();
    // Nothing writes to this pipe, so an open that waited for a writer would hang the test; its
    // kind must be found out before that.
    ASSERT_EQ(mkfifo((files_ / "pipe").c_str(), 0600), 0);
    std::filesystem::create_directory(files_.path() / "folder");
    const struct {
        std::string path, message;
    } cases[] = {
        {files_ / "pipe", files_ / "pipe" + " is a pipe, not a file."},
        {files_ / "folder", files_ / "folder" + " is a folder, not a file."},
        {files_ / "missing", files_ / "missing" + " cannot be opened: No such file or directory"},
    };
    for (const auto& c : cases) {
        // Clearing the sink in each round proves that every refusal gives exactly one message of
        // its own.
        sink_->Clear();
        EXPECT_FALSE(Open(c.path));
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
    }
    EXPECT_TRUE(manager_->GetDocumentsVector().empty());
}

TEST_F(ViewerFrame, TheMaximumViewLengthBoundsTheRowsOfTheNextFill) {
    CreateFrame();
    const std::string path = files_ / "big.bin";
    WriteFileBytes(path, std::string(10000, 'z'));
    CFlashwick2View* view = Open(path);
    ASSERT_TRUE(view);
    // The default maximum of 4096 bytes allows 4096 / 16 = 256 rows, fewer than the 625 that the
    // whole file would need.
    EXPECT_EQ(view->Table().GetItemCount(), 256);
    // These settings are shared by all viewers and outlive the frame; the fixture's SetUp resets
    // them, so the change does not reach the next test.
    SharedViewerSettings().maxViewLength = 20;
    EXPECT_EQ(view->Table().GetItemCount(), 256);  // open windows keep their rows
    Command(fw::Reload);
    // A maximum of 20 bytes is rounded up to whole rows, which gives two.
    EXPECT_EQ(view->Table().GetItemCount(), 2);
    DestroyFrame();
    // The test never sets the maximum in settings_, so the stored 20 comes from the shared viewer
    // settings when the frame closes.
    EXPECT_EQ(store_.GetInt("Settings", "MaxViewLength", 0), 20);
}

// The dialog is never shown; its field is driven directly.
TEST_F(ViewerFrame, TheMaxViewLengthDialogEditsTheLengthInLowerCaseHex) {
    MaxViewLengthDialog dialog(nullptr, 0xABC0, wxNullFont);
    EXPECT_EQ(dialog.GetTitle(), "Max View Length");
    HexFieldCtrl& field = dialog.Field();
    EXPECT_EQ(field.GetValue(), "Max View Length : 0x0000abc0");
    field.SetInsertionPoint(static_cast<long>(std::string(kMaxLengthPrefix).size()));
    // Typing replaces digits instead of inserting them: "1" and "F" take the place of the first
    // two zeros, and the capital is shown in lower case.
    for (char key : std::string("1F")) field.TypeChar(key);
    EXPECT_EQ(field.GetValue(), "Max View Length : 0x1f00abc0");
    EXPECT_EQ(dialog.Value(), 0x1F00ABC0u);
}

}  // namespace
}  // namespace corvane::test
