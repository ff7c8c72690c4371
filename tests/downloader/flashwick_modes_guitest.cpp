// The plug-in host in the main window: the "Mode" box, the "Select Mode"
// dialog's choice, and the commands that call the mode.
#include <wx/choice.h>

#include "downloader/download_plugin.h"
#include "downloader/flashwick_frame_fixture.h"
#include "downloader/ui/fw_commands.h"
#include "downloader/ui/hex_table.h"

namespace corvane::test {
namespace {

using ModesFrame = FlashwickFrameFixture;

// The position of an entry here is the index that ChooseMode takes, with "Not selected" at 0.
std::vector<std::string> BoxEntries(wxChoice& box) {
    std::vector<std::string> entries;
    for (unsigned i = 0; i < box.GetCount(); ++i) entries.push_back(box.GetString(i).utf8_string());
    return entries;
}

TEST_F(ModesFrame, AnEmptyOrMissingModeFolderOffersOnlyNotSelected) {
    // The order matters: the round without the folder comes first, because the second creates it
    // and nothing removes it in between.
    for (bool folderExists : {false, true}) {
        SCOPED_TRACE(folderExists ? "empty SBin" : "no SBin");
        if (folderExists) std::filesystem::create_directories(program_.path() / "SBin");
        CreateFrame();
        EXPECT_EQ(BoxEntries(frame_->ModeBox()), std::vector<std::string>{"Not selected"});
        EXPECT_EQ(frame_->ModeBox().GetSelection(), 0);
        // With a file open, a missing document cannot be the reason why the commands below are
        // disabled; only the mode is lacking.
        test::WriteFileBytes(files_ / "a.bin", "x");
        ASSERT_TRUE(Open(files_ / "a.bin"));
        EXPECT_FALSE(Enabled(fw::DownloadToTarget));
        EXPECT_FALSE(Enabled(fw::ReadTarget));
        EXPECT_FALSE(Enabled(fw::AboutSelectedMode));
        EXPECT_TRUE(Enabled(fw::SelectSpecificTarget));
        DestroyFrame();
    }
}

TEST_F(ModesFrame, ALibraryWithOnlyADescriptionIsDescribedThenRefused) {
    const std::string path = AddMode("description_only", "describe.so");
    AddMode("recording", "rec.so");
    CreateFrame();
    // The box lists the modes sorted by name, so "describe.so" is 1 and "rec.so" is 2. A working
    // mode is loaded first to show what a refused one does to it.
    frame_->ChooseMode(2);  // rec.so
    ASSERT_TRUE(frame_->Plugin().IsLoaded());
    sink_->Clear();
    // Earlier output stays in the pane, so only the text added after this length is compared.
    const size_t before = OutputText().size();
    frame_->ChooseMode(1);
    // The "%s" and the tags come out unchanged, which shows that the description is used neither
    // as a format string nor as markup.
    EXPECT_EQ(OutputText().substr(before), "Test mode <b>%s</b> for the host\n");
    EXPECT_EQ(Messages(), std::vector<std::string>{"Invalid Dll(" + path + ") for Flashwick2 "});
    EXPECT_EQ(frame_->ModeBox().GetSelection(), 0);
    EXPECT_FALSE(frame_->Plugin().IsLoaded());  // the one loaded before is gone too
}

TEST_F(ModesFrame, TheStoredModeIsLoadedAtStartAndAMissingOneSilentlyIsNot) {
    AddMode("recording", "sub/rec.so");
    AddMode("recording", "top.so");
    // Modes in subfolders are named by their path below SBin, and "sub/rec.so" sorts before
    // "top.so". A stored name that is not in the list selects entry 0, and closing then replaces
    // it with "Not selected".
    const struct {
        const char* lastDll;
        int selection;
    } cases[] = {{"top.so", 2}, {"sub/rec.so", 1}, {"gone.so", 0}, {"Not selected", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lastDll);
        settings_.lastDll = c.lastDll;
        CreateFrame();
        EXPECT_EQ(BoxEntries(frame_->ModeBox()),
                  (std::vector<std::string>{"Not selected", "sub/rec.so", "top.so"}));
        EXPECT_EQ(frame_->ModeBox().GetSelection(), c.selection);
        EXPECT_EQ(frame_->Plugin().IsLoaded(), c.selection != 0);
        EXPECT_TRUE(Messages().empty());
        DestroyFrame();
        // What was selected is what is remembered.
        EXPECT_EQ(store_.GetText("Settings", "LastDll", ""),
                  c.selection ? c.lastDll : "Not selected");
    }
}

TEST_F(ModesFrame, DownloadToTargetCallsTheModeWithTheViewersPath) {
    AddMode("recording", "rec.so");
    CreateFrame();
    // The space and the dash in the name would reveal a path that is split or changed on its way
    // to the mode; the record must hold it whole.
    const std::string image = files_ / "-x image.bin";
    test::WriteFileBytes(image, "firmware");
    ASSERT_TRUE(Open(image));
    EXPECT_FALSE(Enabled(fw::DownloadToTarget));  // no mode yet
    // SetSelection sends no event, so a choice event is sent through the box to take the same way
    // as a user's pick.
    frame_->ModeBox().SetSelection(1);
    wxCommandEvent choose(wxEVT_CHOICE, fw::ModeBox);
    choose.SetInt(1);
    frame_->ModeBox().ProcessWindowEvent(choose);
    ASSERT_TRUE(frame_->Plugin().IsLoaded());
    // The recording mode writes its calls to the file named in its own settings group, so this has
    // to be stored before the command runs.
    store_.PutText("Mode rec.so", "record", files_ / "record.txt");
    EXPECT_TRUE(Enabled(fw::DownloadToTarget));
    Command(fw::DownloadToTarget);
    EXPECT_EQ(ReadFileBytes(files_ / "record.txt"), "Download " + image + "\n");
    EXPECT_NE(OutputText().find("writing the image\nDownload done\n"), std::string::npos);

    // Called directly with a path instead of through the ReadTarget command.
    frame_->ReadTargetInto(files_ / "read.bin");
    EXPECT_EQ(ReadFileBytes(files_ / "read.bin"), "bytes read from the target\n");
    EXPECT_NE(OutputText().find("Read Target done\n"), std::string::npos);
}

TEST_F(ModesFrame, TheSelectModeDialogsChoiceLoadsThatMode) {
    AddMode("recording", "a.so");
    AddMode("recording", "b.so");
    CreateFrame();
    // The dialog's index leaves out "Not selected", so 1 means "b.so" here, while the same mode is
    // entry 2 in the box.
    frame_->SelectModeDialogOk(1);
    EXPECT_EQ(frame_->ModeBox().GetStringSelection(), "b.so");
    EXPECT_TRUE(frame_->Plugin().IsLoaded());
    // The file goes after the list was made, so index 0 still names "a.so" and loading it fails.
    // The box then falls back to entry 0, not to the mode loaded before.
    std::filesystem::remove(program_.path() / "SBin" / "a.so");
    frame_->SelectModeDialogOk(0);
    EXPECT_EQ(frame_->ModeBox().GetSelection(), 0);
    ASSERT_EQ(Messages().size(), 1u);
    // Searching backwards from position 0 tests for a prefix; the reason after the line break is
    // not compared.
    EXPECT_EQ(
        Messages()[0].rfind("Failed to load " + (program_.path() / "SBin/a.so").string() + "\n", 0),
        0u);
}

}  // namespace
}  // namespace corvane::test
