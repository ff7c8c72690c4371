// The solution commands with their dialogs, driven through a test host that
// stands in for the main frame: dialogs are driven by their real buttons
// without a modal loop, file choices are preset.
#include "project/ui/solution_commands.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/propgrid/propgrid.h>
#include <wx/textctrl.h>

#include <functional>
#include <mutex>

#include "project/ui/blank_solution_dialog.h"
#include "project/ui/select_active_project_dialog.h"
#include "project/ui/solution_property_dialog.h"
#include "project_test_support.h"
#include "shell/app_settings.h"
#include "shell/settings_store.h"
#include "support/gui_events.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using test::Click;
using test::Golden;
using test::kSolutionHeader;
using test::ReadFileBytes;
using test::RecordingRecentList;
using test::SelectListEntry;
using test::WriteFileBytes;
using Strings = std::vector<std::string>;

// Runs the solution commands from end to end against a host that replaces the main frame. A test
// presets the file choice, the save prompt's answer and a driver that operates the dialog, then
// calls a command. The command works on a real workspace with files in a temporary folder, and its
// calls back to the host become lines of text, which the test compares in order along with
// messages, recent-list entries and file bytes. Solutions load on a worker, so a command that may
// start a load has to be followed by a wait before results are read.
struct FileChoice {
    std::string title, filter;
};

// The main frame as the commands see it; every call that changes windows is
// recorded as a line of text.
class TestHost : public SolutionCommandHost {
  public:
    // The workspace is built from bridge and recent, so both must stay declared before it: members
    // are initialised in declaration order and destroyed in reverse.
    TestHost() : workspace(bridge, recent) {}

    SolutionWorkspace& Workspace() override { return workspace; }
    SettingsStore& Store() override { return store; }
    AppSettings& Settings() override { return settings; }
    wxWindow* DialogParent() override { return nullptr; }
    int RunDialog(wxDialog& dialog) override {
        dialogTitles.push_back(std::string(dialog.GetTitle().utf8_str()));
        // The driver's return value stands for the result of the modal loop. With no driver set
        // the dialog counts as cancelled.
        return driver ? driver(dialog) : wxID_CANCEL;
    }
    bool ChooseFilesToOpen(std::string& paths, const std::string& title, long, bool open,
                           const std::string& filter) override {
        EXPECT_TRUE(open);
        choices.push_back({title, filter});
        // An empty preset acts as a cancelled file dialog and leaves paths untouched. The title
        // and filter have been recorded by then.
        if (chosen.empty()) return false;
        paths = chosen;
        return true;
    }
    // The comma operator records the prompt first and then returns the preset answer; false means
    // the user cancelled.
    bool SaveModifiedDocuments() override { return Record("save prompt"), allowClose; }
    void CloseAllDocuments() override { Record("close documents"); }
    std::optional<ActiveSourceView> ActiveSourceViewInfo() override { return activeView; }
    OpenResult OpenDocumentFile(const std::string& path) override {
        Record("open " + path);
        return openResult;
    }
    void MoveCaretToLine(int line) override { Record("line " + std::to_string(line)); }
    void SolutionOpened() override { Record("solution opened"); }
    void ProjectInserted(ProjectEntry& entry) override { Record("inserted " + entry.name); }
    void ProjectRemoved(const std::string& name) override { Record("removed " + name); }
    void ActiveProjectChanged() override {
        // Reads the workspace at the moment of the call, so the event shows whether the new active
        // project was already in place. A solution must be open here.
        ProjectEntry* active = workspace.OpenSolution()->ActiveEntry();
        Record("active " + (active ? active->name : std::string("none")));
    }
    void SolutionClosed() override { Record("solution closed"); }

    Strings Events() {
        std::lock_guard lock(mutex_);
        // Taking the events also empties the list, so each check covers just what happened since
        // the previous call.
        return std::exchange(events_, {});
    }

    DirectUiBridge bridge;
    RecordingRecentList recent;
    SolutionWorkspace workspace;
    MemorySettingsStore store;
    AppSettings settings;
    std::function<int(wxDialog&)> driver;
    Strings dialogTitles;
    std::vector<FileChoice> choices;
    std::string chosen;
    bool allowClose = true;
    std::optional<ActiveSourceView> activeView;
    OpenResult openResult = OpenResult::Document;

  private:
    // The solution-open handler runs on the load worker with this bridge.
    void Record(const std::string& event) {
        // Events can come from the load worker as well as the test's thread, so the list is
        // touched only under the lock.
        std::lock_guard lock(mutex_);
        events_.push_back(event);
    }
    std::mutex mutex_;
    Strings events_;
};

std::vector<bool> Checks(CSelectActiveProjectDlg& dialog) {
    std::vector<bool> checked;
    for (unsigned i = 0; i < dialog.EntryList()->GetCount(); ++i)
        checked.push_back(dialog.EntryList()->IsChecked(i));
    return checked;
}

class SolutionCommandsTest : public test::ProjectFixture {
  protected:
    void SetUp() override {
        // The base part comes first, so that the recording message sink is in place before a
        // command can report anything.
        ProjectFixture::SetUp();
        // Does the main frame's part of the wiring: the end of a load arrives as this message, and
        // a nonzero first value means the solution was loaded.
        host_.bridge.Register(kMsgSolutionOpen, [this](intptr_t loaded, intptr_t) {
            return commands_.OnSolutionOpen(loaded != 0);
        });
    }
    void TearDown() override {
        // A load still running could use the message sink or the host, so it has to end before the
        // base class puts the old sink back and the members are destroyed.
        host_.workspace.WaitForLoader();
        ProjectFixture::TearDown();
    }

    // Runs a command that may start a load, and waits for the load to end.
    void Run(void (SolutionCommands::*command)()) {
        (commands_.*command)();
        // The checks that follow read the workspace and the files without further waiting, so the
        // load must be over here.
        host_.workspace.WaitForLoader();
    }

    std::string WriteProject(const std::string& relativePath) {
        WriteFileBytes(dir_ / relativePath, Golden("demo.epj"));
        // The canonical form is returned because the workspace reports resolved paths; a temporary
        // folder reached through a symbolic link would otherwise compare unequal.
        return fs::canonical(dir_ / relativePath).string();
    }

    // sol/three.esl with the projects a, b and c; a is active.
    void OpenThreeProjects() {
        for (const char* name : {"a", "b", "c"}) WriteProject(std::string("sol/") + name + ".epj");
        WriteFileBytes(dir_ / "sol/three.esl",
                       kSolutionHeader + "\n\nProject=a\nProject=b\nProject=c\nAProject=a\n");
        host_.chosen = dir_ / "sol/three.esl";
        Run(&SolutionCommands::OnOpenSolution);
        // A failed ASSERT leaves just this helper, not the calling test, which would then go on
        // without an open solution.
        ASSERT_TRUE(host_.workspace.IsOpen());
        // Drops the events of this setup, so that a test sees just its own.
        host_.Events();
    }

    // Writes a solution file of the header and these key lines and opens it
    // with Open Solution; returns its path.
    std::string OpenSolutionWithKeys(const std::string& name, const std::string& keys) {
        const std::string path = dir_ / name;
        WriteFileBytes(path, kSolutionHeader + "\n\n" + keys);
        host_.chosen = path;
        Run(&SolutionCommands::OnOpenSolution);
        return path;
    }

    std::string ActiveName() {
        // Needs an open solution. "none" stands for a solution without an active project.
        ProjectEntry* active = host_.workspace.OpenSolution()->ActiveEntry();
        return active ? active->name : "none";
    }

    // Declared before commands_, which is built from it and must not outlive it.
    TestHost host_;
    SolutionCommands commands_{host_};
};

TEST_F(SolutionCommandsTest, OpenSolutionLoadsTheExampleAndReopensItsLastFile) {
    // Works on a copy, so nothing the commands write can reach the example in the source tree.
    fs::copy(std::string(CORVANE_SOURCE_DIR) + "/examples/kestrel-blinky", dir_ / "blinky");
    std::string dir = fs::canonical(dir_ / "blinky").string() + "/";
    host_.chosen = dir + "kestrel-blinky.esl";
    Run(&SolutionCommands::OnOpenSolution);

    ASSERT_EQ(host_.choices.size(), 1u);
    EXPECT_EQ(host_.choices[0].title, "Open Solution");
    EXPECT_EQ(host_.choices[0].filter, "Solution File(*.esl)|*.esl||");
    ASSERT_TRUE(host_.workspace.IsOpen());
    EXPECT_EQ(host_.workspace.ActiveProject()->core, "kestrel");
    // The order matters: the solution is shown first, then the last file is opened, and the caret
    // moves when that file is on screen.
    EXPECT_EQ(host_.Events(), (Strings{"solution opened", "open " + dir + "main.c", "line 109"}));
    EXPECT_EQ(host_.settings.lastNewProjectPath, dir) << "the next New Project starts here";
    EXPECT_EQ(host_.recent.added, Strings{host_.chosen});
    EXPECT_TRUE(messages_->Messages().empty());
}

TEST_F(SolutionCommandsTest, LastFileThatDoesNotOpenKeepsTheCaretAlone) {
    WriteProject("sol/demo.epj");
    WriteProject("sol/lib/util.epj");
    WriteFileBytes(dir_ / "sol/two.esl", Golden("two_projects.esl"));
    host_.chosen = dir_ / "sol/two.esl";
    // Reports that no document was opened, so a caret move would land in whatever view happened to
    // be active.
    host_.openResult = OpenResult::None;
    Run(&SolutionCommands::OnOpenSolution);
    std::string utilDir = fs::canonical(dir_ / "sol/lib").string() + "/";
    // The file is looked up in util's own folder, sol/lib, not in the solution's folder, and no
    // "line" event follows.
    EXPECT_EQ(host_.Events(), (Strings{"solution opened", "open " + utilDir + "main.c"}));
}

TEST_F(SolutionCommandsTest, FailedOpenNamesThePathAndOpensNothing) {
    // The solution lists a project but names no active one, which makes the load fail. The blank
    // solution in the next test has neither and opens.
    const std::string path = OpenSolutionWithKeys("inactive.esl", "Version=1.0\nProject=demo\n");
    EXPECT_FALSE(host_.workspace.IsOpen());
    EXPECT_TRUE(host_.Events().empty());
    // The text is compared exactly, including the space before the closing quote.
    EXPECT_EQ(messages_->Messages(), Strings{"Failed to open \"" + path + " \""});
    // A solution that fails to open is also taken off the recent list.
    EXPECT_EQ(host_.recent.removed, Strings{path});
}

TEST_F(SolutionCommandsTest, BlankSolutionReopensEmptyAndStaysInTheRecentList) {
    const std::string path = OpenSolutionWithKeys("blank.esl", "Version=1.0\n");
    ASSERT_TRUE(host_.workspace.IsOpen());
    // A null active project is a valid state of an open solution, so callers have to check for it.
    EXPECT_EQ(host_.workspace.ActiveProject(), nullptr);
    EXPECT_EQ(host_.Events(), Strings{"solution opened"});
    EXPECT_TRUE(messages_->Messages().empty());
    EXPECT_EQ(host_.recent.added, Strings{path});
    EXPECT_TRUE(host_.recent.removed.empty());
}

TEST_F(SolutionCommandsTest, OpeningAnotherSolutionClosesTheOpenOneUnlessCancelled) {
    OpenThreeProjects();
    WriteProject("other/demo.epj");
    WriteFileBytes(dir_ / "other/other.esl", kSolutionHeader + "\n\nProject=demo\nAProject=demo\n");
    host_.chosen = dir_ / "other/other.esl";

    // The user cancels at the save prompt: the old solution stays open and the new one is not
    // loaded.
    host_.allowClose = false;
    Run(&SolutionCommands::OnOpenSolution);
    EXPECT_EQ(host_.Events(), Strings{"save prompt"});
    EXPECT_EQ(host_.workspace.OpenSolution()->name, "three");

    host_.allowClose = true;
    Run(&SolutionCommands::OnOpenSolution);
    // The old solution is fully closed before the new one is announced, so windows do not show
    // parts of both.
    EXPECT_EQ(host_.Events(),
              (Strings{"save prompt", "close documents", "solution closed", "solution opened"}));
    EXPECT_EQ(host_.workspace.OpenSolution()->name, "other");
}

TEST_F(SolutionCommandsTest, OpenProjectOpensTheSolutionBesideIt) {
    std::string project = WriteProject("app/app.epj");
    host_.chosen = project;
    Run(&SolutionCommands::OnOpenProject);

    ASSERT_EQ(host_.choices.size(), 1u);
    EXPECT_EQ(host_.choices[0].title, "Open Document In Corvane");
    EXPECT_EQ(host_.choices[0].filter, "epj(*.epj)|*.epj|All Files(*.*)|*.*||");
    // No solution existed beside the project, so one was made with the project's name and with
    // that project as the active one. Here Version follows the header directly, while a saved
    // solution has two empty lines between them.
    EXPECT_EQ(ReadFileBytes(dir_ / "app/app.esl"),
              kSolutionHeader + "Version=1.0\nProject=app\nAProject=app\n");
    ASSERT_TRUE(host_.workspace.IsOpen());
    EXPECT_EQ(host_.workspace.ActiveProject()->filePath, project);

    // Once the solution file exists the user is asked; Cancel opens nothing.
    ASSERT_TRUE(commands_.CloseSolution());
    // Presets the answer for the question that the second open will ask.
    messages_->SetOkCancelAnswer(MessageAnswer::Cancel);
    Run(&SolutionCommands::OnOpenProject);
    // A single message for two opens: the first, which created the solution file, did not ask.
    EXPECT_EQ(messages_->Messages(),
              Strings{"Solution file is exist.\nWould you like to open it?"});
    EXPECT_FALSE(host_.workspace.IsOpen());
    // Cancel must not leave a load running in the background either.
    EXPECT_FALSE(host_.workspace.IsLoading());
}

TEST_F(SolutionCommandsTest, BlankSolutionDialogCreatesTheSolutionInItsOwnFolder) {
    host_.settings.lastNewProjectPath = dir_.path().string();
    host_.driver = [&](wxDialog& d) {
        // The cast to a reference throws if the command shows another kind of dialog, so a wrong
        // dialog cannot pass unnoticed.
        auto& dialog = dynamic_cast<CBlankSolutionDlg&>(d);
        EXPECT_EQ(dialog.Directory(), dir_.path().string()) << "offered folder";
        dialog.NameField()->SetValue("empty");
        // With the box ticked, a folder named after the solution is put between the chosen folder
        // and the file, giving empty/empty.esl.
        dialog.MakeDirectoryBox()->SetValue(true);
        Click(dialog, wxID_OK);
        // There is no modal loop to hand back a result, so the driver passes on the code that the
        // button's handler stored in the dialog.
        return dialog.GetReturnCode();
    };
    // Called without Run: the solution is already open and announced when the command returns.
    commands_.OnBlankSolution();

    EXPECT_EQ(host_.dialogTitles, Strings{"New a Blank Solution"});
    std::string path = dir_ / "empty/empty.esl";
    EXPECT_EQ(ReadFileBytes(path), kSolutionHeader + "\n\nVersion=1.0\n");
    EXPECT_EQ(host_.Events(), Strings{"solution opened"});
    EXPECT_EQ(host_.recent.added, Strings{path});
    ASSERT_TRUE(host_.workspace.IsOpen());
    EXPECT_EQ(host_.workspace.ActiveProject(), nullptr);
    EXPECT_TRUE(host_.store.LoadLayout("CBlankSolutionDlg")) << "placement kept";
}

TEST_F(SolutionCommandsTest, BlankSolutionDialogRefusesUnusableNamesAndCancel) {
    struct Case {
        std::string name;
        int button;
        Strings messages;
    };
    // An empty name, a name with a path separator and the parent folder's name would not give a
    // plain file in the chosen folder. The last row has a usable name but is cancelled, so it must
    // stay silent.
    const Case cases[] = {
        {"", wxID_OK, {"Please enter the Solution Name."}},
        {"a/b", wxID_OK, {"Invalid Solution Name : a/b"}},
        {"..", wxID_OK, {"Invalid Solution Name : .."}},
        {"fine", wxID_CANCEL, {}},
    };
    for (const Case& c : cases) {
        messages_->Clear();
        host_.driver = [&](wxDialog& d) {
            auto& dialog = dynamic_cast<CBlankSolutionDlg&>(d);
            dialog.DirectoryField()->SetValue(dir_.path().string());
            dialog.NameField()->SetValue(wxString::FromUTF8(c.name.c_str()));
            Click(dialog, c.button);
            return dialog.GetReturnCode();
        };
        commands_.OnBlankSolution();
        EXPECT_EQ(messages_->Messages(), c.messages) << c.name;
        EXPECT_FALSE(host_.workspace.IsOpen()) << c.name;
    }
    // Neither a refused name nor Cancel may leave a folder or file behind.
    EXPECT_TRUE(fs::is_empty(dir_.path()));
}

TEST_F(SolutionCommandsTest, SaveSolutionRecordsTheActiveSourceView) {
    OpenThreeProjects();
    std::string file = dir_ / "sol/three.esl";
    // The file that was opened had no Version line; saving adds it.
    const std::string projects = "Version=1.0\nProject=a\nProject=b\nProject=c\nAProject=a\n";
    // The view's title carries a " *" mark after the file name. The saved entry must hold the bare
    // name, so "main.c *" becomes main.c.
    host_.activeView = ActiveSourceView{"main.c *", 7};
    commands_.OnSaveSolution();
    EXPECT_EQ(ReadFileBytes(file), kSolutionHeader + "\n\n" + projects +
                                       "LastOpenedFile=main.c\nLastOpenedFileLine=7\n");
    host_.activeView.reset();
    commands_.OnSaveSolution();
    // With no source view active both LastOpenedFile lines disappear; the values of the earlier
    // save are not kept.
    EXPECT_EQ(ReadFileBytes(file), kSolutionHeader + "\n\n" + projects);
    EXPECT_TRUE(host_.workspace.IsOpen());
}

TEST_F(SolutionCommandsTest, CloseSolutionAsksFirstAndSavesBeforeDocumentsClose) {
    OpenThreeProjects();
    host_.allowClose = false;
    // False tells the caller that the user cancelled and that whatever needed the solution closed
    // must not go on.
    EXPECT_FALSE(commands_.CloseSolution());
    EXPECT_EQ(host_.Events(), Strings{"save prompt"});
    EXPECT_TRUE(host_.workspace.IsOpen());

    host_.allowClose = true;
    host_.activeView = ActiveSourceView{"main.c", 12};
    EXPECT_TRUE(commands_.CloseSolution());
    EXPECT_EQ(host_.Events(), (Strings{"save prompt", "close documents", "solution closed"}));
    EXPECT_FALSE(host_.workspace.IsOpen());
    // Closing saves the solution by itself, including the line of the active view, without a
    // separate Save Solution.
    EXPECT_NE(ReadFileBytes(dir_ / "sol/three.esl").find("LastOpenedFileLine=12\n"),
              std::string::npos);
    // With no solution open the call succeeds at once and does not show the save prompt again.
    EXPECT_TRUE(commands_.CloseSolution()) << "nothing to close";
    EXPECT_TRUE(host_.Events().empty());
}

TEST_F(SolutionCommandsTest, InsertProjectAppendsOnceAndRefusesOtherFiles) {
    // False means no folder of its own, so the solution lies in the temporary folder itself and
    // project names are relative to that.
    ASSERT_TRUE(host_.workspace.CreateBlankSolution(dir_.path().string(), "s", false));
    std::string project = WriteProject("sub/demo.epj");
    host_.chosen = project;
    commands_.OnInsertProject();
    ASSERT_EQ(host_.choices.size(), 1u);
    EXPECT_EQ(host_.choices[0].title, "Insert Project into Solution");
    EXPECT_EQ(host_.choices[0].filter, "epj(*.epj)|*.epj|All Files(*.*)|*.*||");
    // An entry's name is its path from the solution's folder without the extension: sub/demo.epj
    // becomes sub/demo.
    EXPECT_EQ(host_.Events(), Strings{"inserted sub/demo"});
    EXPECT_EQ(ActiveName(), "sub/demo") << "the first project becomes active";

    // The same file again is a duplicate: it is reported with its full path and not added a second
    // time.
    commands_.OnInsertProject();
    std::string missing = dir_ / "missing.epj";
    host_.chosen = missing;
    commands_.OnInsertProject();
    // Both refusals happen before the host is told, so no window gains an entry that the solution
    // does not have.
    EXPECT_TRUE(host_.Events().empty());
    EXPECT_EQ(messages_->Messages(), (Strings{" " + project + " is already in Currunt Solution",
                                              missing + " is a invaild Project file"}));
    EXPECT_EQ(host_.workspace.OpenSolution()->projects.size(), 1u);
}

TEST_F(SolutionCommandsTest, SelectActiveProjectTakesTheClickedEntryOnlyOnOk) {
    OpenThreeProjects();
    struct Case {
        std::vector<int> clicks;
        int button;
        std::string active;
        Strings events;
    };
    // The rows share one solution, so each starts from the active project the row before left. It
    // begins with a; clicking row 2 gives c; clicking a and b and cancelling keeps c; clicking row
    // 1 gives b, and the last two rows leave b in place.
    const Case cases[] = {
        {{2}, wxID_OK, "c", {"active c"}}, {{0, 1}, wxID_CANCEL, "c", {}},
        {{1}, wxID_OK, "b", {"active b"}}, {{}, wxID_OK, "b", {}},
        {{1}, wxID_OK, "b", {}},  // already active
    };
    for (const Case& c : cases) {
        host_.driver = [&](wxDialog& d) {
            auto& dialog = dynamic_cast<CSelectActiveProjectDlg&>(d);
            for (int index : c.clicks) SelectListEntry(*dialog.EntryList(), index);
            if (!c.clicks.empty()) {
                std::vector<bool> expected(3, false);
                // The check marks work like radio buttons: after clicks on 0 and 1 just entry 1 is
                // checked.
                expected[static_cast<size_t>(c.clicks.back())] = true;
                EXPECT_EQ(Checks(dialog), expected) << "one entry checked";
            }
            Click(dialog, c.button);
            return dialog.GetReturnCode();
        };
        commands_.OnSelectActiveProject();
        EXPECT_EQ(ActiveName(), c.active);
        // The host hears of a change only when the active project really differs, so OK on the
        // current one gives no event.
        EXPECT_EQ(host_.Events(), c.events);
    }
    EXPECT_EQ(host_.dialogTitles.front(), "Select Project to active");
}

TEST_F(SolutionCommandsTest, RemovingTheFirstOfThreeSelectsTheNewFirst) {
    OpenThreeProjects();
    // Cancel goes first and must leave all three projects, which is what lets the second pass
    // start from the same list.
    for (int button : {wxID_CANCEL, wxID_OK}) {
        host_.driver = [&](wxDialog& d) {
            auto& dialog = dynamic_cast<CSelectActiveProjectDlg&>(d);
            EXPECT_EQ(Checks(dialog), (std::vector<bool>{true, false, false}));
            // SetSelection moves the highlight without sending an event, so Remove acts on this
            // row as if the user had picked it.
            dialog.EntryList()->SetSelection(0);
            Click(dialog, wxID_REMOVE);
            EXPECT_EQ(dialog.EntryList()->GetCount(), 2u);
            EXPECT_EQ(dialog.EntryList()->GetString(0), "b");
            EXPECT_EQ(dialog.EntryList()->GetSelection(), 0);
            // The active entry a is gone from the list, so the mark passes to b, which has moved
            // up to row 0.
            EXPECT_EQ(Checks(dialog), (std::vector<bool>{true, false}));
            EXPECT_EQ(host_.workspace.OpenSolution()->projects.size(), 3u)
                << "nothing leaves the solution before OK";
            Click(dialog, button);
            return dialog.GetReturnCode();
        };
        // Cleared on each pass, so that the flag afterwards shows the effect of this command
        // alone.
        host_.workspace.OpenSolution()->modified = false;
        commands_.OnSelectActiveProject();
        if (button == wxID_CANCEL) {
            EXPECT_TRUE(host_.Events().empty()) << "Cancel changes nothing";
            EXPECT_EQ(ActiveName(), "a");
            EXPECT_EQ(host_.workspace.OpenSolution()->projects.size(), 3u);
            EXPECT_FALSE(host_.workspace.OpenSolution()->modified);
        }
    }
    // The removal is reported before the new active project.
    EXPECT_EQ(host_.Events(), (Strings{"removed a", "active b"}));
    EXPECT_EQ(ActiveName(), "b");
    EXPECT_TRUE(host_.workspace.OpenSolution()->modified);
    EXPECT_TRUE(fs::exists(dir_ / "sol/a.epj")) << "the project file stays";

    // Removing every entry leaves no active project.
    host_.driver = [&](wxDialog& d) {
        auto& dialog = dynamic_cast<CSelectActiveProjectDlg&>(d);
        for (int left = 2; left > 0; --left) {
            // Goes from the end of the list: row 1 is c, then row 0 is b. The removal events below
            // keep this order.
            dialog.EntryList()->SetSelection(left - 1);
            Click(dialog, wxID_REMOVE);
        }
        // An empty list has no selection, and OK must accept that and leave the solution without
        // an active project.
        EXPECT_EQ(dialog.Selection(), -1);
        Click(dialog, wxID_OK);
        return dialog.GetReturnCode();
    };
    commands_.OnSelectActiveProject();
    EXPECT_EQ(host_.Events(), (Strings{"removed c", "removed b", "active none"}));
    EXPECT_TRUE(host_.workspace.OpenSolution()->projects.empty());
}

TEST_F(SolutionCommandsTest, RemovalsAndThePickedEntryApplyTogetherOnOk) {
    OpenThreeProjects();  // a, b, c with a active
    host_.driver = [&](wxDialog& d) {
        auto& dialog = dynamic_cast<CSelectActiveProjectDlg&>(d);
        SelectListEntry(*dialog.EntryList(), 2);  // c
        dialog.EntryList()->SetSelection(1);
        Click(dialog, wxID_REMOVE);               // b; the selection moves to a
        // Row 1 now means c, though the unchanged solution still has b at index 1. The dialog must
        // therefore map rows to its own remaining entries, not to positions in the solution.
        SelectListEntry(*dialog.EntryList(), 1);  // c, now in the second row
        Click(dialog, wxID_OK);
        return dialog.GetReturnCode();
    };
    commands_.OnSelectActiveProject();
    // The changes of selection inside the dialog stay private; the host sees the removal and the
    // final choice.
    EXPECT_EQ(host_.Events(), (Strings{"removed b", "active c"}));
    Strings left;
    for (const auto& entry : host_.workspace.OpenSolution()->projects) left.push_back(entry->name);
    EXPECT_EQ(left, (Strings{"a", "c"}));
}

TEST_F(SolutionCommandsTest, SelectDialogKeepsItsSizeUnderItsPlacementKey) {
    OpenThreeProjects();
    wxSize chosen;
    host_.driver = [&](wxDialog& dialog) {
        // Larger than the minimum by 60 by 40, so the restored size cannot be mistaken for the
        // default one.
        chosen = dialog.GetMinSize() + wxSize(60, 40);
        dialog.SetSize(chosen);
        // The size is kept even when the dialog is cancelled.
        return wxID_CANCEL;
    };
    commands_.OnSelectActiveProject();
    // The key differs from the class name and must stay exactly as it is, or placements stored
    // under it would no longer be found.
    ASSERT_TRUE(host_.store.LoadLayout("CSelectActiveProjectlg"));

    wxSize restored;
    host_.driver = [&](wxDialog& dialog) {
        restored = dialog.GetSize();
        return wxID_CANCEL;
    };
    commands_.OnSelectActiveProject();
    EXPECT_EQ(restored, chosen);

    // A record smaller than the dialog's minimum is not used.
    host_.store.SaveLayout("CSelectActiveProjectlg", "10 10 20 20");
    // The driver from the step before is still set and reads the size again.
    commands_.OnSelectActiveProject();
    // Taking the 60 by 40 off again gives the minimum size, which the dialog falls back to.
    EXPECT_EQ(restored, chosen - wxSize(60, 40));
}

TEST_F(SolutionCommandsTest, SolutionPropertyShowsNameAndFolderReadOnly) {
    OpenThreeProjects();
    host_.driver = [&](wxDialog& d) -> int {
        wxPropertyGrid* grid = dynamic_cast<CSolutionPropertyDlg&>(d).Grid();
        wxPGProperty* category = grid->GetPropertyByLabel("Solution Properties");
        EXPECT_TRUE(category && category->IsCategory());
        for (auto [label, value] : {std::pair{"Solution Name", std::string("three")},
                                    std::pair{"Solution Path", dir_ / "sol/"}}) {
            wxPGProperty* item = grid->GetPropertyByLabel(label);
            // An ASSERT cannot be used in a lambda that returns a value, so a missing property is
            // recorded as a failure and skipped before it is dereferenced.
            if (!item) {
                ADD_FAILURE() << label;
                continue;
            }
            EXPECT_EQ(item->GetValueAsString(), wxString::FromUTF8(value.c_str())) << label;
            // The dialog just displays these values; the flag is what keeps the grid from letting
            // the user edit them.
            EXPECT_TRUE(item->HasFlag(wxPG_PROP_READONLY)) << label;
        }
        return wxID_OK;
    };
    commands_.OnSolutionProperty();
    EXPECT_EQ(host_.dialogTitles, Strings{"Solution Property"});
}

}  // namespace
}  // namespace corvane
