// Find in Files through the main frame: the dialog, a search with the
// install directory's grep, stopping a search and the way from a result
// line to its file.
#include <gtest/gtest.h>
#include <signal.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cctype>
#include <fstream>

#include "builder/ui/output_pane.h"
#include "common/menu_ids.h"
#include "editor/editor_control.h"
#include "editor/sci.h"
#include "editor/ui/corvane_doc.h"
#include "search/search_worker.h"
#include "search/ui/find_in_files_dialog.h"
#include "search/ui/frame_find_in_files.h"
#include "shell/frame_commands.h"
#include "shell/ui/command_ids.h"
#include "shell/ui/frame_panes.h"
#include "support/dialog_hook.h"
#include "support/gui_events.h"
#include "support/main_frame_fixture.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

std::string Utf8(const wxString& text) {
    // Converts to UTF-8 explicitly, so comparisons with std::string do not depend on the locale.
    return text.utf8_string();
}

// Drives the search through menu commands and the real dialog, then reads the outcome from the
// output pane. The tests create the frame themselves, so they can first change the directory that
// grep is taken from.
class FindInFilesTest : public test::MainFrameFixture {
  protected:
    void SetUp() override {
        MainFrameFixture::SetUp();
        // Must be set before CreateFrame. The tests with an endless grep replace it with their own
        // folder, also with a slash at the end.
        installDir_ = CORVANE_BIN_DIR "/";
    }

    // Runs the command; fill sets the dialog's fields before FIND is pressed.
    void Find(const std::function<void(CFindInFilesDlg&)>& fill) {
        // The hook has to exist before the command is sent, because the command shows a modal
        // dialog and would wait for an answer. It stays active only while this function runs.
        test::OnModalDialog answer([&](wxDialog& dialog) {
            auto* find = dynamic_cast<CFindInFilesDlg*>(&dialog);
            // Any other dialog is cancelled, so an unexpected one cannot leave the test waiting.
            if (!find) return static_cast<int>(wxID_CANCEL);
            fill(*find);
            // The click runs the dialog's own checks, and the return code it leaves behind is
            // passed on as the hook's answer.
            test::Click(*find, wxID_OK);
            return find->GetReturnCode();
        });
        Command(cmd::FindInFiles);
    }
    // Sets only the text and the folder; the file types and the four boxes keep the values the
    // dialog starts with.
    void Find(const std::string& text, const std::string& folder) {
        Find([&](CFindInFilesDlg& dialog) {
            dialog.FindWhatField()->SetValue(wxString::FromUTF8(text));
            dialog.FolderField()->SetValue(wxString::FromUTF8(folder));
        });
    }
    void Command(int command) {
        // Sends the event a menu choice would send, with the command number translated to the id
        // the frame listens for.
        wxCommandEvent event(wxEVT_MENU, WxIdOfCommand(command));
        frame_->ProcessWindowEvent(event);
    }
    COutputPane& Pane(int id = pane::Find1) { return *frame_->OutputPane(id); }
    bool PaneHolds(const std::string& text, int id = pane::Find1) {
        return Pane(id).PlainText().find(text) != std::string::npos;
    }
    // The pane's text once the search has written its last line.
    std::string SearchText(int id = pane::Find1) {
        // Two waits are needed because the last line can be in the pane before the worker has
        // ended, and the tests check command states right afterwards. EXPECT is used since ASSERT
        // cannot return from a function that has a result.
        EXPECT_TRUE(
            WaitFor([&] { return PaneHolds(kSearchCompletedLine, id); }, "the search to complete"));
        EXPECT_TRUE(WaitFor([&] { return !frame_->FindInFiles().IsSearching(); },
                            "the search worker to end"));
        return Pane(id).PlainText();
    }
    // A folder with a program named grep that prints one result and then
    // runs until it is ended; it writes its process id beside it.
    fs::path EndlessGrep() {
        const fs::path folder = dir_.path() / "endless";
        // Removes the id of an earlier round, so a later read cannot pick up a process that has
        // already ended. A missing file is not an error here.
        fs::remove(folder / "pid");
        // The id is written before the result line, so once the result is in the pane the id can
        // be read. The exec lets sleep take over the shell's process and its id; without it,
        // ending the shell could leave sleep running.
        test::WriteFileBytes(folder / "grep",
                             "#!/bin/sh\necho $$ > \"$(dirname \"$0\")/pid\"\n"
                             "echo 'a.c:1:found'\nexec sleep 600\n");
        // A newly written file has no execute permission, and the search could not start it.
        fs::permissions(folder / "grep", fs::perms::owner_all);
        return folder;
    }
    static pid_t PidIn(const fs::path& folder) {
        std::ifstream in(folder / "pid");
        // Stays 0 if the file is missing. The callers insist on a value above 0, because kill with
        // process id 0 addresses the test's own process group and would succeed.
        pid_t pid = 0;
        in >> pid;
        return pid;
    }
};

TEST_F(FindInFilesTest, TheDialogStartsFromTheSettingsWithTheUsualOptions) {
    CreateFrame();
    SearchSettings settings;
    // The history runs from newest to oldest: its first entry fills the field, and both appear in
    // the drop-down list.
    settings.history = {"newest", "older"};
    settings.folder = "/some/folder";
    CFindInFilesDlg dialog(frame_, store_, settings);
    EXPECT_EQ(dialog.GetTitle(), "Find in Files");
    EXPECT_EQ(Utf8(dialog.FindWhatField()->GetValue()), "newest");
    EXPECT_EQ(dialog.FindWhatField()->GetCount(), 2u);
    EXPECT_EQ(Utf8(dialog.FindWhatField()->GetString(1)), "older");
    // The settings above name no file types, so this is the default list.
    EXPECT_EQ(Utf8(dialog.FileTypesField()->GetValue()), "*.c *.h *.s *.vct *.dis");
    EXPECT_EQ(Utf8(dialog.FolderField()->GetValue()), "/some/folder");
    const struct {
        wxCheckBox* box;
        const char* label;
        bool ticked;
    } boxes[] = {{dialog.MatchCaseBox(), "Match case", false},
                 {dialog.SubfoldersBox(), "Look in subfolders", true},
                 {dialog.RegularExpressionBox(), "Regular Expression", false},
                 {dialog.SecondPaneBox(), "Output to pane 2", false}};
    for (const auto& b : boxes) {
        EXPECT_EQ(Utf8(b.box->GetLabel()), b.label);
        EXPECT_EQ(b.box->GetValue(), b.ticked) << b.label;
    }
    auto* find = dynamic_cast<wxButton*>(dialog.FindWindow(wxID_OK));
    ASSERT_NE(find, nullptr);
    EXPECT_EQ(Utf8(find->GetLabel()), "FIND");
    EXPECT_EQ(dialog.GetDefaultItem(), find);
}

TEST_F(FindInFilesTest, TheOptionsStartAsUsualEachTimeAndTheFieldsStretch) {
    CreateFrame();
    // The first round flips all four boxes and cancels. The second round finds the usual ticks
    // again, which shows that the options are not remembered.
    for (int round = 0; round < 2; ++round) {
        test::OnModalDialog answer([&](wxDialog& d) {
            auto& dialog = dynamic_cast<CFindInFilesDlg&>(d);
            EXPECT_FALSE(dialog.MatchCaseBox()->GetValue());
            EXPECT_TRUE(dialog.SubfoldersBox()->GetValue());
            EXPECT_FALSE(dialog.RegularExpressionBox()->GetValue());
            EXPECT_FALSE(dialog.SecondPaneBox()->GetValue());
            for (wxCheckBox* box : {dialog.MatchCaseBox(), dialog.SubfoldersBox(),
                                    dialog.RegularExpressionBox(), dialog.SecondPaneBox()})
                box->SetValue(!box->GetValue());
            // Wider: the fields take the width, the buttons keep to the edge.
            const wxSize before = dialog.GetSize();
            // Both gaps run from a button's left edge to the window's right edge. If they stay the
            // same after the window grows by 150, the buttons moved with the edge and the folder
            // field took up all the extra width.
            const int fieldWidth = dialog.FolderField()->GetSize().x;
            const int browseGap = before.x - dialog.BrowseButton()->GetPosition().x;
            const int arrowGap = before.x - dialog.RegexButton()->GetPosition().x;
            dialog.SetSize(before.x + 150, before.y);
            // Lays the fields out at once, so the sizes can be read without waiting for events.
            dialog.Layout();
            EXPECT_EQ(dialog.FolderField()->GetSize().x, fieldWidth + 150);
            EXPECT_EQ(dialog.GetSize().x - dialog.BrowseButton()->GetPosition().x, browseGap);
            EXPECT_EQ(dialog.GetSize().x - dialog.RegexButton()->GetPosition().x, arrowGap);
            return static_cast<int>(wxID_CANCEL);
        });
        Command(cmd::FindInFiles);
    }
    // The placement is stored although both rounds ended with Cancel.
    EXPECT_TRUE(store_.LoadLayout(kFindInFilesPlacement).has_value());
}

TEST_F(FindInFilesTest, FindKeepsTheDialogOpenUntilEveryValueIsThere) {
    CreateFrame();
    const struct {
        const char* find;
        const char* types;
        const char* folder;
        const char* message;
    } cases[] = {
        {"x", "*.c", "", "Select Directory !"},
        {"", "", "", "Select Directory !"},
        {"x", "", "/src", "Enter Type !"},
        {"", "*.c", "/src", "Enter Find String !"},
    };
    for (const auto& c : cases) {
        // Drops the message of the previous row, since the comparison below expects exactly one.
        sink_->Clear();
        CFindInFilesDlg dialog(frame_, store_, SearchSettings{});
        // Shown without a modal loop, so the click returns here and the still open dialog can be
        // examined.
        dialog.Show();
        dialog.FindWhatField()->SetValue(c.find);
        dialog.FileTypesField()->SetValue(c.types);
        dialog.FolderField()->SetValue(c.folder);
        test::Click(dialog, wxID_OK);
        EXPECT_EQ(sink_->Messages(), std::vector<std::string>{c.message});
        EXPECT_TRUE(dialog.IsShown()) << c.message;
        EXPECT_NE(dialog.GetReturnCode(), wxID_OK);
    }
}

TEST_F(FindInFilesTest, ARegexItemTypesItsTokenAtTheCaretAndTicksTheBox) {
    CreateFrame();
    const struct {
        int id;
        long caret;
        const char* after;
    } cases[] = {
        {32875, 0, "^ab"},
        {32876, 2, "ab$"},
        {32873, 1, "a[]b"},
        {32877, 2, "ab\\(\\)"},
    };
    for (const auto& c : cases) {
        CFindInFilesDlg dialog(frame_, store_, SearchSettings{});
        dialog.Show();
        dialog.FindWhatField()->SetValue("ab");
        dialog.FindWhatField()->SetInsertionPoint(c.caret);
        // The caller owns the menu. It is only searched for the item and never popped up, because
        // a popup would wait for the user; the event goes straight to the dialog.
        std::unique_ptr<wxMenu> menu(dialog.CreateRegexMenu());
        ASSERT_NE(menu->FindItem(MenuIdForCommand(c.id)), nullptr);
        wxCommandEvent item(wxEVT_MENU, MenuIdForCommand(c.id));
        dialog.ProcessWindowEvent(item);
        EXPECT_EQ(Utf8(dialog.FindWhatField()->GetValue()), c.after);
        EXPECT_TRUE(dialog.RegularExpressionBox()->GetValue());
    }
}

TEST_F(FindInFilesTest, TheEditorsSelectionBecomesTheFindText) {
    CreateFrame();
    test::WriteFileBytes(dir_.path() / "a.c", "int counter = 0;\n");
    CCorvaneDoc* doc = OpenSource(dir_ / "a.c");
    ASSERT_NE(doc, nullptr);
    // Positions count from 0 and the end is exclusive: "int " takes 0 to 3, so 4 to 11 selects the
    // seven letters of "counter".
    doc->Control()->Send(sci::SCI_SETSEL, 4, 11);
    std::string shown;
    test::OnModalDialog answer([&](wxDialog& d) {
        shown = Utf8(dynamic_cast<CFindInFilesDlg&>(d).FindWhatField()->GetValue());
        return static_cast<int>(wxID_CANCEL);
    });
    Command(cmd::FindInFiles);
    EXPECT_EQ(shown, "counter");
    // The selection enters the history when the dialog is opened, even though this one was
    // cancelled.
    EXPECT_EQ(frame_->FindInFiles().Settings().history, std::vector<std::string>{"counter"});
}

// The lines grep should report for word in the files of the usual types
// below folder, counted and listed without regard to case.
std::vector<std::string> ExpectedResults(const fs::path& folder, const std::string& word) {
    // Lowers the lines and extensions but not the word, so the caller must pass it in lower case.
    // The cast is needed because tolower is undefined for negative char values.
    const auto lower = [](std::string text) {
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    std::vector<std::string> results;
    // The directory order is unspecified, so the results suit a search line by line and not a
    // comparison of the whole text.
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string ext = lower(entry.path().extension().string());
        // Only three of the default types are read, so the expected count holds as long as no .vct
        // or .dis file in the example has a match.
        if (!entry.is_regular_file() || (ext != ".c" && ext != ".h" && ext != ".s")) continue;
        std::ifstream in(entry.path());
        std::string line;
        // Lines count from 1, as in grep's output. A line with several matches gives one result.
        for (int number = 1; std::getline(in, line); ++number)
            if (lower(line).find(word) != std::string::npos)
                results.push_back(fs::relative(entry.path(), folder).string() + ":" +
                                  std::to_string(number) + ":" + line + "\n");
    }
    return results;
}

TEST_F(FindInFilesTest, ASearchOfTheExampleListsEveryMatchWithTheCount) {
    CreateFrame();
    const fs::path folder = OpenExampleSolution().parent_path();
    const auto expected = ExpectedResults(folder, "uart");
    // With no expected lines the loop below would check nothing and still pass.
    ASSERT_GT(expected.size(), 1u);
    // The folder stays the active project's, as the dialog offers it.
    Find([](CFindInFilesDlg& dialog) { dialog.FindWhatField()->SetValue("UART"); });
    const std::string text = SearchText();
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // pane begins with the heading.
    EXPECT_EQ(text.rfind("Searching for \"UART\"\n", 0), 0u) << text;
    for (const auto& line : expected) EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_NE(text.find(std::to_string(expected.size()) + " occurrence(s) have been found\n"),
              std::string::npos)
        << text;
    EXPECT_TRUE(frame_->IsCommandEnabled(cmd::FindInFiles));
}

TEST_F(FindInFilesTest, TheFolderStartsAsTheActiveProjects) {
    CreateFrame();
    const fs::path folder = OpenExampleSolution().parent_path();
    std::string shown;
    test::OnModalDialog answer([&](wxDialog& d) {
        shown = Utf8(dynamic_cast<CFindInFilesDlg&>(d).FolderField()->GetValue());
        return static_cast<int>(wxID_CANCEL);
    });
    Command(cmd::FindInFiles);
    // Joining an empty part puts a separator at the end of both paths, so "/a" and "/a/" compare
    // as equal.
    EXPECT_EQ(fs::path(shown) / "", folder / "");
}

TEST_F(FindInFilesTest, ShellTextInThePatternIsSearchedForAndNeverRun) {
    CreateFrame();
    OpenExampleSolution();
    // Quotes, a command substitution, backquotes and semicolons would each take effect in a shell.
    // X, Y and the folder Z are the traces such a run would leave.
    const std::string pattern = "\"$(touch X)\";`touch Y`;rm -rf Z";
    const fs::path folder = dir_.path() / "literal";
    // The file holds the pattern word for word, so exactly one match is expected if the text
    // reaches grep unchanged.
    test::WriteFileBytes(folder / "a.c", "char* s = " + pattern + "\n");
    test::WriteFileBytes(folder / "Z/keep.c", "int keep;\n");
    Find(pattern, folder.string());
    const std::string text = SearchText();
    EXPECT_NE(text.find("a.c:1:char* s = " + pattern + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("1 occurrence(s) have been found\n"), std::string::npos) << text;
    // The touch commands use relative names, so their files would land in whatever directory the
    // search ran from; the likely ones are checked.
    for (const fs::path& place : {folder, fs::current_path(), dir_.path()}) {
        EXPECT_FALSE(fs::exists(place / "X")) << place;
        EXPECT_FALSE(fs::exists(place / "Y")) << place;
    }
    EXPECT_TRUE(fs::exists(folder / "Z/keep.c"));
}

TEST_F(FindInFilesTest, AFolderThatIsNoDirectoryIsToldAndNothingRuns) {
    CreateFrame();
    OpenExampleSolution();
    // Messages from opening the solution must not count, because the comparison expects the one
    // about the folder alone.
    sink_->Clear();
    Find("x", dir_ / "missing");
    EXPECT_EQ(sink_->Messages(),
              std::vector<std::string>{"Invalid Directory : " + (dir_ / "missing")});
    EXPECT_FALSE(frame_->FindInFiles().IsSearching());
    EXPECT_FALSE(frame_->Runner().IsRunning());
}

TEST_F(FindInFilesTest, ASearchIsStoppedFromItsPaneOrByStopBuild) {
    for (const bool fromPane : {true, false}) {
        SCOPED_TRACE(fromPane ? "pane" : "Stop build");
        // Done anew in each round and before the frame is created, so that the frame gets this
        // grep and the old process id is gone.
        installDir_ = EndlessGrep().string() + "/";
        fs::remove_all(dir_.path() / "blinky");
        CreateFrame();
        OpenExampleSolution();
        Find([](CFindInFilesDlg& dialog) {
            dialog.FindWhatField()->SetValue("x");
            // Sending the results to the second pane leaves the first one idle, so the test can
            // tell whose Stop item is enabled.
            dialog.SecondPaneBox()->SetValue(true);
        });
        ASSERT_TRUE(WaitFor([&] { return PaneHolds("a.c:1:found", pane::Find2); }, "a result"));
        const pid_t grep = PidIn(installDir_);
        ASSERT_GT(grep, 0);
        // While the search runs it can be stopped, but neither another search nor a build can be
        // started.
        EXPECT_TRUE(frame_->IsCommandEnabled(cmd::StopBuild));
        EXPECT_FALSE(frame_->IsCommandEnabled(cmd::FindInFiles));
        EXPECT_FALSE(frame_->IsCommandEnabled(cmd::BuildProject));
        std::unique_ptr<wxMenu> menu(Pane(pane::Find2).CreateContextMenu());
        ASSERT_NE(menu->FindItem(kPaneStopId), nullptr);
        EXPECT_TRUE(menu->IsEnabled(kPaneStopId));
        std::unique_ptr<wxMenu> idle(Pane(pane::Find1).CreateContextMenu());
        EXPECT_FALSE(idle->IsEnabled(kPaneStopId));
        if (fromPane) {
            wxCommandEvent stop(wxEVT_MENU, kPaneStopId);
            Pane(pane::Find2).ProcessWindowEvent(stop);
        } else {
            Command(cmd::StopBuild);
        }
        const std::string text = SearchText(pane::Find2);
        // The closing lines have a fixed order: the count of results so far, the stopped line,
        // then the completed line that SearchText waits for.
        EXPECT_NE(text.find("1 occurrence(s) have been found\n" + std::string(kSearchStoppedLine) +
                            kSearchCompletedLine),
                  std::string::npos)
            << text;
        // Signal 0 sends nothing and only asks whether the process exists. A process that has
        // ended but was not waited for still exists, so this also shows that it was collected.
        EXPECT_NE(kill(grep, 0), 0) << "grep still runs";
        EXPECT_TRUE(frame_->IsCommandEnabled(cmd::FindInFiles));
        // The next round needs a new frame, built with its own grep folder.
        DestroyFrame();
    }
}

TEST_F(FindInFilesTest, ClosingTheWindowEndsARunningSearch) {
    installDir_ = EndlessGrep().string() + "/";
    CreateFrame();
    OpenExampleSolution();
    Find("x", dir_.path().string());
    ASSERT_TRUE(WaitFor([&] { return PaneHolds("a.c:1:found"); }, "a result"));
    const pid_t grep = PidIn(installDir_);
    ASSERT_GT(grep, 0);
    DestroyFrame();
    // There is no wait before this check, so destroying the frame must itself end grep before it
    // returns.
    EXPECT_NE(kill(grep, 0), 0) << "grep still runs";
}

TEST_F(FindInFilesTest, AResultOpensItsFileBelowTheSearchFolder) {
    CreateFrame();
    OpenExampleSolution();
    // Lies outside the example project, so the relative name in the result can be found only by
    // joining it to the search folder.
    const fs::path folder = dir_.path() / "elsewhere";
    test::WriteFileBytes(folder / "deep/target.c", "int a;\nint b;\nint wanted;\n");
    Find("wanted", folder.string());
    const std::string text = SearchText();
    // Counting the line breaks before the result gives its line number in the pane, starting from
    // 0: with only the heading above it, the number is 1.
    const int line = static_cast<int>(std::count(
        text.begin(), text.begin() + static_cast<long>(text.find("deep/target.c:3:")), '\n'));
    COutputPane& pane = Pane();
    pane.GotoLine(line);
    pane.SelectLineAndNavigate();
    // Lets pending events run, so that the document is open before it is looked up.
    Settle();
    auto* doc = dynamic_cast<CCorvaneDoc*>(manager_->GetCurrentDocument());
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->Path(), (folder / "deep/target.c").string());
    EXPECT_EQ(doc->Control()->CurrentLine(), 2);
}

}  // namespace
}  // namespace corvane
