/*
 * Drives the project files dialog inside a running main frame and checks what reaches the Project,
 * the messages and the explorer tree. A test first stores its dialog work in inSheet_, then
 * RunCommand sends the menu command; the modal hook hands the opened sheet to that function and
 * returns its answer as the dialog's result. Browsing during that work opens a nested file dialog,
 * which the same hook answers from chosen_. So both members have to be set before the action that
 * opens the dialog they serve.
 */
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/editlbox.h>
#include <wx/filedlg.h>
#include <wx/notebook.h>

#include <filesystem>

#include "project/ui/browse_list.h"
#include "project/ui/project_files_sheet.h"
#include "project/ui/solution_explorer.h"
#include "shell/frame_commands.h"
#include "shell/ui/command_ids.h"
#include "shell/ui/frame_panes.h"
#include "support/dialog_hook.h"
#include "support/gui_events.h"
#include "support/main_frame_fixture.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Entries(const CProjectFilesSheet& sheet, FileGroup group) {
    return sheet.ListOf(group)->Names();
}

// Clicks the buttons that are direct children of the list; buttons nested deeper are left alone.
// The click opens a file dialog that the fixture's hook answers, so chosen_ must be set first.
void Browse(BrowseList& list) {
    for (wxWindow* child : list.GetChildren())
        if (auto* button = dynamic_cast<wxButton*>(child)) test::Click(list, button->GetId());
}

// Drops a name by replacing the control's whole content with the names that are left, in their old
// order. A repeated name loses all its copies.
void Remove(BrowseList& list, const std::string& name) {
    std::vector<std::string> names = list.Names();
    std::erase(names, name);
    wxArrayString kept;
    for (const std::string& n : names) kept.Add(wxString::FromUTF8(n));
    list.List()->SetStrings(kept);
}

class ProjectFilesTest : public test::MainFrameFixture {
  protected:
    // ProcessWindowEvent handles the event before it returns, so the dialog has been answered by
    // then and a test can check the project right after this call.
    void RunCommand(int command) {
        wxCommandEvent event(wxEVT_MENU, WxIdOfCommand(command));
        frame_->ProcessWindowEvent(event);
        Settle();
    }

    // The paths the next file dialog chooses, and its filters seen.
    std::vector<std::string> chosen_;
    std::vector<std::string> filters_;
    // Plays the user while the sheet is open. Its result becomes the dialog's return code, and an
    // empty function means Cancel.
    std::function<int(CProjectFilesSheet&)> inSheet_;
    test::OnModalDialog hook_{[this](wxDialog& dialog) {
        if (auto* files = dynamic_cast<wxFileDialog*>(&dialog)) {
            filters_.push_back(files->GetWildcard().utf8_string());
            // Only the first path is used and it stays in chosen_, so a test replaces it before
            // browsing for another file.
            if (chosen_.empty()) return int(wxID_CANCEL);
            files->SetPath(wxString::FromUTF8(chosen_.front()));
            // The selection may not be in place as soon as SetPath returns. Answering OK before
            // GetPaths reports it could leave the caller without a file.
            EXPECT_TRUE(WaitFor(
                [&] {
                    wxArrayString paths;
                    files->GetPaths(paths);
                    return !paths.empty();
                },
                "the file dialog to select the file"));
            return int(wxID_OK);
        }
        auto* sheet = dynamic_cast<CProjectFilesSheet*>(&dialog);
        return sheet && inSheet_ ? inSheet_(*sheet) : int(wxID_CANCEL);
    }};
};

TEST_F(ProjectFilesTest, OkWritesBackTheChangedListsAndTheExplorerFollows) {
    CreateFrame();
    const fs::path dir = OpenExampleSolution().parent_path();
    fs::create_directories(dir / "lib");
    test::WriteFileBytes(dir / "lib/libfoo.a", "!<arch>\n");
    test::WriteFileBytes(dir / "leds.h", "#pragma once\n");

    inSheet_ = [&](CProjectFilesSheet& sheet) {
        EXPECT_EQ(sheet.GetTitle(), "Project Files");
        EXPECT_EQ(sheet.Pages()->GetPageText(3), "Independent Files");
        EXPECT_EQ(Entries(sheet, FileGroup::Source),
                  (std::vector<std::string>{"start.S", "main.c", "uart.c"}));
        // A browsed file already listed is named and dropped.
        chosen_ = {(dir / "main.c").string()};
        Browse(*sheet.ListOf(FileGroup::Source));
        EXPECT_EQ(Entries(sheet, FileGroup::Source).size(), 3u);
        // uart.c leaves and comes back: it starts again with default settings.
        Remove(*sheet.ListOf(FileGroup::Source), "uart.c");
        chosen_ = {(dir / "uart.c").string()};
        Browse(*sheet.ListOf(FileGroup::Source));
        chosen_ = {(dir / "leds.h").string()};
        Browse(*sheet.ListOf(FileGroup::Header));
        chosen_ = {(dir / "lib/libfoo.a").string()};
        Browse(*sheet.ListOf(FileGroup::Library));
        EXPECT_EQ(Entries(sheet, FileGroup::Library), (std::vector<std::string>{"lib/libfoo.a"}));
        return int(wxID_OK);
    };
    Project& project = *frame_->Workspace().ActiveProject();
    // Gives uart.c a flag of its own, so the empty flags checked below show that its entry was
    // reset. It sits at index 2 before the command and again afterwards, because the browsed file
    // goes to the end of the page.
    project.sourceFiles[2].flags = "-DTRACE";
    // Cleared so that the marks found set afterwards come from this command.
    project.ProjectModified = project.ProjectListModified = false;
    frame_->Workspace().OpenSolution()->modified = false;
    RunCommand(cmd::ProjectFiles);

    EXPECT_EQ(sink_->Messages(),
              std::vector<std::string>{"main.c is already exist in this folder"});
    // Four Browse calls make four file dialogs; the duplicate main.c is dropped only after its
    // dialog was answered.
    EXPECT_EQ(filters_.size(), 4u);
    EXPECT_TRUE(project.sourceFiles[2] == (SourceFileEntry{"uart.c", true, ""}));
    EXPECT_EQ(project.headerFiles, (std::vector<std::string>{"board.h", "leds.h"}));
    // Taken from the folder part of the stored name lib/libfoo.a.
    EXPECT_EQ(project.libraryDirs, (std::vector<std::string>{"lib"}));
    EXPECT_TRUE(project.ProjectModified && project.ProjectListModified);
    EXPECT_TRUE(frame_->Workspace().OpenSolution()->modified);
    auto* explorer =
        dynamic_cast<SolutionExplorer*>(frame_->Panes().Window(pane::SolutionExplorer));
    ASSERT_NE(explorer, nullptr);
    bool headerShown = false;
    // A std::function rather than auto, because the lambda has to call itself.
    std::function<void(wxTreeItemId)> walk = [&](wxTreeItemId item) {
        headerShown |= explorer->GetItemText(item) == "leds.h";
        wxTreeItemIdValue cookie;
        for (auto child = explorer->GetFirstChild(item, cookie); child.IsOk();
             child = explorer->GetNextSibling(child))
            walk(child);
    };
    walk(explorer->GetRootItem());
    EXPECT_TRUE(headerShown);
}

TEST_F(ProjectFilesTest, CancelAndUnchangedListsLeaveTheProjectAlone) {
    CreateFrame();
    OpenExampleSolution();
    Project& project = *frame_->Workspace().ActiveProject();
    project.ProjectModified = project.ProjectListModified = false;
    // A copy, not a reference, so it keeps the old lists whatever the command does to the project.
    const Project before = project;
    for (int answer : {int(wxID_CANCEL), int(wxID_OK)}) {
        inSheet_ = [answer](CProjectFilesSheet&) { return answer; };
        RunCommand(cmd::ProjectFiles);
        EXPECT_TRUE(project.sourceFiles == before.sourceFiles);
        EXPECT_EQ(project.ProjectModified, false);
    }
    // OK itself marks the lists, so the explorer and the solution are saved.
    EXPECT_TRUE(project.ProjectListModified);
}

}  // namespace
}  // namespace corvane
