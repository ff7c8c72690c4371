// "Create New Project" with real plug-in libraries: the dialog's list,
// descriptions and messages, the command that creates the project and its
// solution, and every shipped wizard driven through the real dialog and then
// built headless with "corvane --build". Dialogs are driven through their
// controls without a modal loop.
#include "project/ui/new_project_command.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choicdlg.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

#include <filesystem>

#include "builder/makefile_generator.h"
#include "project_test_support.h"
#include "shell/app_settings.h"
#include "shell/recent_lists.h"
#include "shell/settings_store.h"
#include "support/gui_events.h"
#include "toolchain/kit_test_support.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;
using test::Click;
using test::SelectListEntry;

// The fixture wizards are taken from the build tree, so they have to be built before these tests
// run.
const fs::path kFixtures = fs::path(CORVANE_BUILD_DIR) / "tests" / "wizard_fixtures";

std::string Text(wxTextCtrl* field) {
    return std::string(field->GetValue().utf8_str());
}

Strings Entries(CNewProjectDlg& dialog) {
    Strings entries;
    for (const auto& entry : dialog.WizardList()->GetStrings())
        entries.push_back(std::string(entry.utf8_str()));
    return entries;
}

class NewProjectDialogTest : public test::ProjectFixture {
  protected:
    // The program directory of these tests: its AppWz holds each fixture
    // wizard under the name given, or garbage for "".
    std::string InstallDir(const std::vector<std::pair<std::string, std::string>>& wizards) {
        // The folder belongs to the whole test, so wizards of an earlier call stay in it, and
        // copying a fixture to a name already there throws. The result ends in "/" because callers
        // append "AppWz" directly and the command takes the directory in that form.
        fs::path appWz = install_.path() / kWizardFolder;
        fs::create_directories(appWz);
        for (const auto& [name, fixture] : wizards) {
            if (fixture.empty())
                test::WriteFileBytes(appWz / name, "not a library");
            else
                fs::copy_file(kFixtures / fixture, appWz / name);
        }
        return install_.path().string() + "/";
    }

    // Shows every dialog by handing it to the test's driver.
    int Drive(wxDialog& dialog) {
        // The offered directory is noted before anything is filled in, so a test sees it even when
        // it cancels. An empty fillDialog means cancel; otherwise the result is whatever code the
        // dialog's own OK handling left, which stays 0 if it refused the input.
        if (auto* newProject = dynamic_cast<CNewProjectDlg*>(&dialog)) {
            initialDirectories.push_back(Text(newProject->DirectoryField()));
            if (!fillDialog) return wxID_CANCEL;
            fillDialog(*newProject);
            return newProject->GetReturnCode();
        }
        // The question a wizard asks while OK is being handled arrives here, nested inside
        // fillDialog. coreAnswer is the position to choose, and a negative value cancels.
        if (auto* choice = dynamic_cast<wxSingleChoiceDialog*>(&dialog)) {
            questions.push_back(std::string(choice->GetTitle().utf8_str()));
            if (coreAnswer < 0) return wxID_CANCEL;
            choice->SetSelection(coreAnswer);
            return wxID_OK;
        }
        // A dialog of another type fails the test but is still answered, so the run goes on
        // instead of waiting for a user.
        ADD_FAILURE() << "unexpected dialog " << dialog.GetTitle();
        return wxID_CANCEL;
    }

    // The dialog filled in as a user would and OK pressed.
    std::function<void(CNewProjectDlg&)> Filled(std::string name, std::string dir,
                                                bool makeDirectory = true, int entry = 0) {
        // Captures by value, because the function is stored in fillDialog and runs after the
        // arguments are gone. Entry 0 needs no selecting, since the dialog opens with it selected.
        return [=](CNewProjectDlg& dialog) {
            if (entry > 0) SelectListEntry(*dialog.WizardList(), entry);
            dialog.NameField()->SetValue(wxString::FromUTF8(name.c_str()));
            dialog.DirectoryField()->SetValue(wxString::FromUTF8(dir.c_str()));
            dialog.MakeDirectoryBox()->SetValue(makeDirectory);
            Click(dialog, wxID_OK);
        };
    }

    bool RunCommand(const std::string& installDir) {
        // The wizard pages and the new project dialog both end up in Drive. The last callback only
        // logs an event, so a test can tell whether and how often a solution was reported open.
        NewProjectContext context{workspace,
                                  store,
                                  settings,
                                  installDir,
                                  nullptr,
                                  [this](wxDialog& d) { return Drive(d); },
                                  [this] { events.push_back("solution opened"); }};
        return RunNewProjectCommand(context);
    }

    // Canonical, because messages and stored paths are compared as text and the temporary
    // directory may be reached through a symbolic link.
    std::string Work() const { return fs::canonical(dir_.path()).string(); }

    test::TempDir install_;
    DirectUiBridge bridge;
    test::RecordingRecentList recent;
    SolutionWorkspace workspace{bridge, recent};
    MemorySettingsStore store;
    AppSettings settings;
    // Used by tests that build the dialog themselves; it routes the wizard's questions to Drive as
    // the command does.
    DialogWizardPages pages{[this](wxDialog& d) { return Drive(d); }};
    std::function<void(CNewProjectDlg&)> fillDialog;
    int coreAnswer = 1;
    Strings initialDirectories, questions, events;
};

TEST_F(NewProjectDialogTest, SecondWizardsDescriptionAndMainFunction) {
    std::string install = InstallDir({{"beta.so", "beta.so"}, {"alpha.so", "alpha.so"}});
    CNewProjectDlg dialog(nullptr, install + "AppWz", "/start", pages);
    EXPECT_EQ(dialog.GetTitle(), "Create New Project");
    // The fixtures were given with beta first, so this order shows that the list is sorted by
    // name.
    EXPECT_EQ(Entries(dialog), (Strings{"alpha.so", "beta.so"}));
    EXPECT_EQ(dialog.WizardList()->GetSelection(), 0);
    EXPECT_EQ(Text(dialog.DescriptionField()), "Fixture wizard alpha");
    EXPECT_EQ(Text(dialog.DirectoryField()), "/start");
    EXPECT_TRUE(dialog.MakeDirectoryBox()->GetValue());
    EXPECT_TRUE(dialog.OkButton()->IsEnabled());

    SelectListEntry(*dialog.WizardList(), 1);
    EXPECT_EQ(Text(dialog.DescriptionField()), "Fixture wizard beta");
    dialog.NameField()->SetValue("demo");
    dialog.DirectoryField()->SetValue(wxString::FromUTF8(Work().c_str()));
    // Must be set before OK is clicked, as the wizard asks its question during the click. Position
    // 0 leads to the core "kestrel" checked below.
    coreAnswer = 0;
    Click(dialog, wxID_OK);
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    EXPECT_EQ(questions, (Strings{"Fixture beta"}));
    // The project is handed over only after OK was accepted; the name typed in the dialog is
    // already in it.
    auto project = dialog.TakeProject();
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->description, "beta");
    EXPECT_EQ(project->core, "kestrel");
    EXPECT_EQ(project->name, "demo");
    EXPECT_TRUE(messages_->Messages().empty());
}

TEST_F(NewProjectDialogTest, UnusableLibrariesAndAnEmptyFolder) {
    // The prefixes a- to e- fix the sorted order, so the positions 0 to 4 used below match these
    // lines from top to bottom.
    std::string install = InstallDir({{"a-broken.so", ""},
                                      {"b-alpha.so", "alpha.so"},
                                      {"c-nomain.so", "nomain.so"},
                                      {"d-nodesc.so", "nodescription.so"},
                                      {"e-broken.so", ""}});
    CNewProjectDlg dialog(nullptr, install + "AppWz", "", pages);
    // The first entry is loaded at once: its failure is shown in a box.
    EXPECT_EQ(messages_->Messages(), (Strings{"Failed to load " + install + "AppWz/a-broken.so"}));
    EXPECT_FALSE(dialog.OkButton()->IsEnabled());

    const std::pair<int, const char*> expected[] = {
        {1, "Fixture wizard alpha"},       {2, "Invalid Wizard Format"},
        {3, "Invalid Wizard Format"},      {4, "Failed to load Wizard file"},
        {0, "Failed to load Wizard file"},  // later failures show no box
    };
    // Visits 1, 2, 3, 4 and then 0 again. Entry 0 already failed with a box when the dialog
    // opened, so coming back to it shows that a repeated failure only changes the description. OK
    // must follow each selection and be enabled for entry 1 alone.
    for (auto [entry, description] : expected) {
        SelectListEntry(*dialog.WizardList(), entry);
        EXPECT_EQ(Text(dialog.DescriptionField()), description) << entry;
        EXPECT_EQ(dialog.OkButton()->IsEnabled(), entry == 1) << entry;
    }
    // Still the one box from opening, although entries 4 and 0 have failed to load since.
    EXPECT_EQ(messages_->Messages().size(), 1u);

    dialog.NameField()->SetValue("demo");
    Click(dialog, wxID_OK);  // a disabled OK that is pressed anyway does nothing
    EXPECT_EQ(dialog.GetReturnCode(), 0);
    EXPECT_TRUE(questions.empty());

    test::TempDir noWizards;
    CNewProjectDlg empty(nullptr, noWizards.path().string(), "", pages);
    EXPECT_TRUE(Entries(empty).empty());
    EXPECT_FALSE(empty.OkButton()->IsEnabled());
}

TEST_F(NewProjectDialogTest, BadNameOrExistingProjectKeepsTheDialogOpen) {
    // Puts a project file where a project named "taken" with its own directory would go, which the
    // third name below runs into.
    test::WriteFileBytes(dir_.path() / "taken" / "taken.epj", "");
    CNewProjectDlg dialog(nullptr, InstallDir({{"alpha.so", "alpha.so"}}) + "AppWz", Work(), pages);
    // All three names go through the same dialog, so each refusal has to leave it usable for the
    // next. The messages are then expected in this order, one per click.
    for (const char* name : {"", "a/b", "taken"}) {
        dialog.NameField()->SetValue(name);
        Click(dialog, wxID_OK);
    }
    EXPECT_EQ(messages_->Messages(),
              (Strings{"Please enter a project name.",
                       "A project name cannot hold \"/\" or control characters, nor be \".\" or "
                       "\"..\".",
                       Work() + "/taken/taken.epj already exists."}));
    EXPECT_EQ(dialog.GetReturnCode(), 0);
    EXPECT_TRUE(questions.empty());  // the wizard was never asked
}

TEST_F(NewProjectDialogTest, BrowseStartsAtTheTypedDirectoryAndWritesTheChoiceBack) {
    std::optional<std::string> answer = Work();
    // The last argument replaces the directory picker. It captures answer by reference, so
    // changing answer later changes what the next click on the button gets.
    CNewProjectDlg dialog(nullptr, InstallDir({{"alpha.so", "alpha.so"}}) + "AppWz", "/typed",
                          pages, [&](const std::string& title, const std::string& start) {
                              questions.push_back(title + " from " + start);
                              return answer;
                          });
    wxWindow* browse = dialog.FindWindowByLabel("Browse..");
    ASSERT_NE(browse, nullptr);
    // The event is sent straight to the button, and handling it is finished when
    // ProcessWindowEvent returns, so the field can be checked at once.
    wxCommandEvent event(wxEVT_BUTTON, browse->GetId());
    event.SetEventObject(browse);
    browse->ProcessWindowEvent(event);
    EXPECT_EQ(questions, (Strings{"Select Your Directory from /typed"}));
    EXPECT_EQ(Text(dialog.DirectoryField()), Work());
    answer.reset();  // cancelled: the field keeps its text
    browse->ProcessWindowEvent(event);
    EXPECT_EQ(Text(dialog.DirectoryField()), Work());
}

TEST_F(NewProjectDialogTest, CommandWritesIntoTheChosenDirectoryAndRemembersIt) {
    std::string install = InstallDir({{"alpha.so", "alpha.so"}});
    settings.lastNewProjectPath = "/previous";
    // No project directory is made, so the files land in Work() itself. The typed slash at the end
    // is kept in the stored setting but must not double the one in the solution's path: the recent
    // list holds Work() + "/demo.esl".
    fillDialog = Filled("demo", Work() + "/", false);
    ASSERT_TRUE(RunCommand(install));
    EXPECT_EQ(initialDirectories, (Strings{"/previous"}));
    for (const char* file : {"demo.epj", "demo.esl", "alpha.c"})
        EXPECT_TRUE(fs::exists(dir_.path() / file)) << file;
    EXPECT_EQ(events, (Strings{"solution opened"}));
    ASSERT_TRUE(workspace.IsOpen());
    // authorName is expected to hold the chosen directory without the slash that was typed.
    EXPECT_EQ(workspace.ActiveProject()->authorName, Work());
    EXPECT_EQ(ReadRecentSolutions(store).front(), Work() + "/demo.esl");
    EXPECT_EQ(store.GetText(kSettingsSection, "m_strLastNewProjectPath", ""), Work() + "/");

    // The command is for a program without an open solution.
    EXPECT_FALSE(RunCommand(install));
    workspace.Close(std::nullopt);
    // With no fillDialog the dialog is shown and cancelled. It still records its starting
    // directory, which proves that the first run's choice is offered again.
    fillDialog = nullptr;
    EXPECT_FALSE(RunCommand(install));
    EXPECT_EQ(initialDirectories, (Strings{"/previous", Work() + "/"}));
}

TEST_F(NewProjectDialogTest, OffersTheHomeFolderRatherThanTheInstallFolder) {
    const std::string install = InstallDir({{"alpha.so", "alpha.so"}});
    // The install folder with its slash, a folder inside it, and no remembered folder at all must
    // each lead to the home folder.
    for (const std::string& last : {install, install + "AppWz", std::string()}) {
        settings.lastNewProjectPath = last;
        // fillDialog is unset in this test, so Drive cancels after noting the offered directory.
        ASSERT_FALSE(RunCommand(install));  // the dialog is cancelled
    }
    const std::string home = wxGetHomeDir().utf8_string();
    EXPECT_EQ(initialDirectories, (Strings{home, home, home}));
}

TEST_F(NewProjectDialogTest, NothingIsCreatedWhenTheWizardDoesNotGoOn) {
    struct Case {
        const char* wizard;
        int coreAnswer;
        Strings messages;
    };
    // One wizard refuses, one has its question cancelled through -1, and one accepts but fails
    // while writing its files. Only the last is expected to show a message.
    for (const auto& c : {Case{"refuse.so", 0, {}}, Case{"alpha.so", -1, {}},
                          Case{"failfiles.so", 0, {"fixture cannot write its files"}}}) {
        // A new install folder per case keeps the wizard under test as the only entry, so the
        // preselected entry 0 is the right one. The shared InstallDir folder would gather the
        // wizards of earlier cases.
        test::TempDir install;
        fs::create_directories(install.path() / kWizardFolder);
        fs::copy_file(kFixtures / c.wizard, install.path() / kWizardFolder / c.wizard);
        coreAnswer = c.coreAnswer;
        messages_->Clear();
        // Naming the project after its wizard, as in "xrefuse.so", gives each case its own project
        // folder, so nothing left by one case can affect the next.
        fillDialog = Filled(std::string("x") + c.wizard, Work());
        EXPECT_FALSE(RunCommand(install.path().string() + "/")) << c.wizard;
        EXPECT_EQ(messages_->Messages(), c.messages) << c.wizard;
        EXPECT_FALSE(workspace.IsOpen()) << c.wizard;
        EXPECT_FALSE(fs::exists(dir_.path() / (std::string("x") + c.wizard) /
                                (std::string("x") + c.wizard + ".epj")))
            << c.wizard;
    }
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(ReadRecentSolutions(store).empty());
}

// corvane --build of the solution, its standard output and error together.
test::kit::CommandResult RunCorvaneBuild(const fs::path& solution) {
    // DISPLAY is removed from the child's environment, so the build has to work without a display
    // server. The quoting matters because the solution path contains a space.
    const std::string corvane = test::kit::ShellQuote(CORVANE_BIN_DIR "/corvane");
    return test::kit::RunIn(solution.parent_path(), "env -u DISPLAY " + corvane + " --build " +
                                                        test::kit::ShellQuote(solution.string()));
}

// In the order of the core question, so a position serves both as coreAnswer and as index here:
// position 3 is "condor".
const char* const kCores[] = {"kestrel", "merlin", "osprey", "condor"};

struct ShippedWizard {
    const char* library;
    int core;  // position in the core question
    const char* target;
};

// Each wizard the program ships, chosen in the real dialog from the
// program's own AppWz, its project then built as a script would.
TEST_F(NewProjectDialogTest, EveryShippedWizardsProjectBuildsHeadless) {
    test::kit::UseKit();
    InstallMakefileGenerator();
    const std::string install = std::string(CORVANE_BIN_DIR) + "/";
    const ShippedWizard wizards[] = {{"BareMetal.so", 0, "output/my_board.elf"},
                                     {"StaticLibrary.so", 1, "output/libmy_board.a"},
                                     {"EmptyProject.so", 3, "output/my_board.elf"}};
    for (const auto& wizard : wizards) {
        SCOPED_TRACE(wizard.library);
        // Each project is called "my board", so each wizard needs a folder of its own to avoid the
        // check for an existing project.
        fs::path folder = dir_.path() / wizard.library;
        coreAnswer = wizard.core;
        // The entry is looked up by file name, so the test does not depend on the order of the
        // list or on other wizards beside these. ASSERT_NE leaves only this lambda: OK is then not
        // pressed and the dialog keeps its return code.
        fillDialog = [&](CNewProjectDlg& dialog) {
            Strings entries = Entries(dialog);
            auto at = std::find(entries.begin(), entries.end(), wizard.library);
            ASSERT_NE(at, entries.end());
            Filled("my board", folder.string(), true,
                   static_cast<int>(at - entries.begin()))(dialog);
        };
        ASSERT_TRUE(RunCommand(install)) << testing::PrintToString(messages_->Messages());
        // The folder and solution keep the space of the project name, while the expected target
        // has an underscore: "my board" gives my_board.elf.
        fs::path dir = folder / "my board";
        EXPECT_EQ(workspace.ActiveProject()->core, kCores[wizard.core]);
        // The command refuses to run while a solution is open, so without this the next wizard
        // would fail. The build below then works from the files on disk alone.
        workspace.Close(std::nullopt);

        test::kit::CommandResult build = RunCorvaneBuild(dir / "my board.esl");
        EXPECT_EQ(build.status, 0) << build.output;
        EXPECT_NE(build.output.find(" --- Build Command Completed --- "), std::string::npos)
            << build.output;
        EXPECT_TRUE(fs::exists(dir / wizard.target)) << build.output;
    }
    // One question for each of the three wizards, with the same title each time.
    EXPECT_EQ(questions, Strings(3, "Select the Processor Core"));
    EXPECT_TRUE(messages_->Messages().empty()) << testing::PrintToString(messages_->Messages());
}

}  // namespace
}  // namespace corvane
