/*
 * Drives the project settings dialog through its grids, lists and tree, and follows the edits into
 * the Project, the saved project file, the Makefile and a real build. The first two tests store
 * their dialog work in inDialog_ and then send the menu command, so that the modal hook runs the
 * work against the opened dialog and returns its answer. The last test builds the dialog directly
 * from a Project and inspects its tree without the command. Change and TypeEntry imitate user
 * input, while Shown reads back what a field displays.
 */
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/editlbox.h>
#include <wx/listctrl.h>
#include <wx/propgrid/manager.h>
#include <wx/statusbr.h>
#include <wx/treectrl.h>

#include <filesystem>

#include "builder/headless_cli_support.h"
#include "builder/makefile_generator.h"
#include "project/ui/project_settings_dialog.h"
#include "shell/frame_commands.h"
#include "shell/ui/command_ids.h"
#include "support/dialog_hook.h"
#include "support/gui_events.h"
#include "support/main_frame_fixture.h"
#include "toolchain/kit_test_support.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

// Expected files are read from the source tree, so the test does not depend on its working
// directory.
std::string Golden(const std::string& name) {
    return test::ReadFileBytes(std::string(CORVANE_SOURCE_DIR) + "/tests/project/golden/" + name);
}

// Sets a grid item as the user's edit in the grid does.
void Change(CProjectSettingsDlg& dialog, const std::string& page, const wxString& caption,
            const wxVariant& value) {
    wxPropertyGridManager* grid = dialog.GridOf(page);
    ASSERT_NE(grid, nullptr) << page;
    dialog.SelectPage(page);
    // This must succeed even for a value the dialog refuses: the refusal test sends such values
    // through here and then finds the old value in the field. A failed ASSERT ends only this
    // helper, not the calling test.
    ASSERT_TRUE(grid->GetGrid()->ChangePropertyValue(caption, value)) << caption;
}

wxString Shown(CProjectSettingsDlg& dialog, const std::string& page, const wxString& caption) {
    return dialog.GridOf(page)->GetPropertyValueAsString(caption);
}

// Types an entry into a row of the list (by default the new-entry row) and
// presses Enter, as the list control itself reports it.
void TypeEntry(BrowseList& list, const std::string& text, long row = -1) {
    // The event is built by hand and sent to the inner list control, so no edit field has to be
    // opened. The control's last row is the one for new entries, hence the item count minus one
    // when no row is given.
    wxListCtrl& control = *list.List()->GetListCtrl();
    if (row < 0) row = control.GetItemCount() - 1;
    wxListEvent typed(wxEVT_LIST_END_LABEL_EDIT, control.GetId());
    typed.SetEventObject(&control);
    typed.m_itemIndex = row;
    typed.m_item.SetText(wxString::FromUTF8(text));
    control.ProcessWindowEvent(typed);
    // Lets work queued by the edit finish before the caller reads the list.
    test::HandleAllQueuedEvents();
}

class ProjectSettingsTest : public test::MainFrameFixture {
  protected:
    void RunCommand(int command) {
        wxCommandEvent event(wxEVT_MENU, WxIdOfCommand(command));
        frame_->ProcessWindowEvent(event);
        Settle();
    }

    // Saves the solution and waits for the Makefile made on the worker.
    void SaveAndWaitForMakefile(const fs::path& makefile) {
        // The save command returns before the worker is done, so the wait needs three things at
        // once: the modified mark cleared, the Makefile on disk and the first status field empty.
        // Existence alone is not enough, because a file exists from the moment writing starts.
        RunCommand(cmd::SaveSolution);
        ASSERT_TRUE(WaitFor(
            [&] {
                return !frame_->Workspace().ActiveProject()->ProjectModified &&
                       fs::exists(makefile) && frame_->GetStatusBar()->GetStatusText(0).empty();
            },
            "the project and its Makefile to be saved", std::chrono::seconds(120)));
    }

    // The dialog's work, done while its modal loop would run.
    std::function<int(CProjectSettingsDlg&)> inDialog_;
    // Other dialogs, and this one while inDialog_ is empty, are answered with Cancel, so none
    // stays open waiting for a user.
    test::OnModalDialog hook_{[this](wxDialog& dialog) {
        auto* settings = dynamic_cast<CProjectSettingsDlg*>(&dialog);
        return settings && inDialog_ ? inDialog_(*settings) : int(wxID_CANCEL);
    }};
};

TEST_F(ProjectSettingsTest, ChangesReachTheProjectFileAndTheMakefileAndTheProjectBuilds) {
    test::kit::UseKit();
    InstallMakefileGenerator();
    CreateFrame();
    const fs::path dir = OpenExampleSolution().parent_path();
    const fs::path epj = dir / "kestrel-blinky.epj";
    // The bytes on disk before any command, for the check that a save after Cancel writes the same
    // file again.
    const std::string original = test::ReadFileBytes(epj);
    fs::create_directory(dir / "inc");

    // Cancel after changing everything: nothing reaches the project.
    const Project before = *frame_->Workspace().ActiveProject();
    inDialog_ = [](CProjectSettingsDlg& dialog) {
        // A choice item takes the index of the choice, not its text.
        Change(dialog, "Project Info", "Processor Type", wxVariant(long(1)));
        Change(dialog, "C Compilier", "Others", wxVariant("-O3"));
        return int(wxID_CANCEL);
    };
    RunCommand(cmd::ProjectSettings);
    EXPECT_TRUE(*frame_->Workspace().ActiveProject() == before);
    // Saving here shows that Cancel left nothing behind that a later save would pick up. This part
    // has to come before the confirmed changes, which alter the same file.
    RunCommand(cmd::SaveSolution);
    EXPECT_EQ(test::ReadFileBytes(epj), original);

    inDialog_ = [&dir](CProjectSettingsDlg& dialog) {
        EXPECT_EQ(dialog.ShownPage(), "Project Info");
        Change(dialog, "Project Info", "Processor Type", wxVariant(long(1)));  // merlin
        Change(dialog, "General Options", "Optimize Level (-On)", wxVariant(long(2)));
        Change(dialog, "C Compilier", "Preprocessor definitions", wxVariant("BLINK_MS=250, QUIET"));
        Change(dialog, "uart.c", "Use Project Options", wxVariant(false));
        Change(dialog, "uart.c", "User Define Compile Options", wxVariant("-Os -DUART_SLOW"));
        dialog.SelectPage("Include Directory");
        TypeEntry(*dialog.IncludeDirectories(), (dir / "inc").string());
        test::Click(dialog, wxID_OK);
        // Passes on the code that the click on OK left in the dialog, rather than a fixed wxID_OK,
        // so the hook reports what the dialog itself decided.
        return dialog.GetReturnCode();
    };
    RunCommand(cmd::ProjectSettings);
    EXPECT_TRUE(sink_->Messages().empty());
    SaveAndWaitForMakefile(dir / "Makefile.e");

    EXPECT_EQ(test::ReadFileBytes(epj), Golden("kestrel_blinky_settings.epj"));
    EXPECT_EQ(test::ReadFileBytes(dir / "Makefile.e"),
              Golden("kestrel_blinky_settings.Makefile.e"));
    // Builds from the project file just saved, in its own folder. Both output streams are added to
    // the failure text because the exit status alone would not tell which step failed.
    const test::CliRun build = test::Corvane(dir, "kestrel-blinky.epj");
    EXPECT_EQ(build.status, 0) << build.out << build.err;
    EXPECT_TRUE(fs::exists(dir / "output/kestrel-blinky.elf"));
}

TEST_F(ProjectSettingsTest, BreakingValuesAreRefusedAndTheFieldKeepsItsValue) {
    CreateFrame();
    const fs::path dir = OpenExampleSolution().parent_path();
    inDialog_ = [](CProjectSettingsDlg& dialog) {
        // A line break inside the options is refused, and the field returns to its earlier empty
        // text.
        Change(dialog, "C Compilier", "Others", wxVariant("-g\n-O1"));
        EXPECT_EQ(Shown(dialog, "C Compilier", "Others"), "");
        // Two steps up would leave the project's folder, so the field goes back to output/.
        Change(dialog, "Project Info", "Output Directory", wxVariant("../.."));
        EXPECT_EQ(Shown(dialog, "Project Info", "Output Directory"), "output/");
        Change(dialog, "Project Info", "Output File", wxVariant(""));
        EXPECT_EQ(Shown(dialog, "Project Info", "Output File"), "kestrel-blinky.elf");
        // The semicolon makes this entry unacceptable as a directory, and the list checked below
        // stays empty.
        TypeEntry(*dialog.LibraryDirectories(), "lib;ext");
        // An edited entry that is refused keeps its text.
        TypeEntry(*dialog.IncludeDirectories(), "inc");
        // Row 0 is the inc entry accepted just before, so this edits it instead of adding a second
        // one.
        TypeEntry(*dialog.IncludeDirectories(), "inc;src", 0);
        EXPECT_EQ(dialog.IncludeDirectories()->Names(), std::vector<std::string>{"inc"});
        wxArrayString entries;
        // Reads the control's own strings rather than Names(), to see that the refused text is not
        // left on display.
        dialog.LibraryDirectories()->List()->GetStrings(entries);
        EXPECT_TRUE(entries.empty());
        test::Click(dialog, wxID_OK);
        return dialog.GetReturnCode();
    };
    const Project before = *frame_->Workspace().ActiveProject();
    // Cleared so that the mark checked at the end must come from this OK.
    frame_->Workspace().ActiveProject()->ProjectModified = false;
    RunCommand(cmd::ProjectSettings);
    // One message for each refused value: the options, the output directory, the output file,
    // lib;ext and inc;src. The accepted inc adds none.
    EXPECT_EQ(sink_->Messages().size(), 5u);
    for (const std::string& message : sink_->Messages()) EXPECT_FALSE(message.empty());
    const Project& after = *frame_->Workspace().ActiveProject();
    EXPECT_EQ(after.cFlags, before.cFlags);
    EXPECT_EQ(after.outputDir, before.outputDir);
    EXPECT_EQ(after.target, before.target);
    EXPECT_TRUE(after.libraryDirs.empty());
    EXPECT_EQ(after.includeDirs, std::vector<std::string>{"inc"});
    // OK without a change still marks the project for a new Makefile.
    EXPECT_TRUE(after.ProjectModified);
}

TEST_F(ProjectSettingsTest, TheTreeShowsSourcePagesOnlyForAProjectWithSources) {
    CreateFrame();
    for (bool withSources : {true, false}) {
        Project project;
        project.name = "demo";
        if (withSources) project.sourceFiles = {{"main.c", true, ""}, {"start.S", false, "-g"}};
        // The callback supplies a list of strings for a given name; an empty list is enough here,
        // as the test looks at the tree and the source pages.
        CProjectSettingsDlg dialog(frame_, project,
                                   [](const std::string&) { return std::vector<std::string>{}; });
        std::vector<std::string> groups;
        wxTreeItemIdValue cookie;
        wxTreeCtrl& tree = *dialog.Tree();
        // Walks only the direct children of the root, which are the groups; the pages below them
        // are not collected.
        for (auto item = tree.GetFirstChild(tree.GetRootItem(), cookie); item.IsOk();
             item = tree.GetNextSibling(item))
            groups.push_back(tree.GetItemText(item).utf8_string());
        std::vector<std::string> expected = {"General Infomation", "Directory", "Build Options"};
        // The source group belongs second, between the general and the directory group.
        if (withSources) expected.insert(expected.begin() + 1, "Source Files");
        EXPECT_EQ(groups, expected);
        // A source file's page is found under the file's name, and without sources there is no
        // such grid.
        EXPECT_EQ(dialog.GridOf("start.S") != nullptr, withSources);
        if (withSources) {
            EXPECT_EQ(Shown(dialog, "start.S", "User Define Compile Options"), "-g");
            EXPECT_EQ(Shown(dialog, "start.S", "Use Project Options"), "false");
        }
        // A group shows its first page.
        tree.SelectItem(tree.GetLastChild(tree.GetRootItem()));
        EXPECT_EQ(dialog.ShownPage(), "General Options");
    }
}

}  // namespace
}  // namespace corvane
