// The shipped wizards' projects for every core, created as the New Project
// command creates them (the wizard libraries from the program's AppWz,
// Makefile generated on save) and built with the Tessel toolchain kit; the
// bare-metal program also runs on its core's QEMU board under the debugger.
#include <gtest/gtest.h>

#include <filesystem>

#include "builder/makefile_generator.h"
#include "project/new_project.h"
#include "project/wizard_library.h"
#include "project_test_support.h"
#include "toolchain/kit_test_support.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
namespace kit = test::kit;

const char* const kCores[] = {"kestrel", "merlin", "osprey", "condor"};

// Answers the wizard's core question with one core.
class CorePages : public WizardPages {
  public:
    explicit CorePages(std::string core) : core_(std::move(core)) {}
    int Choose(const std::string&, const std::string&, const std::vector<std::string>& choices,
               int) override {
        auto it = std::find(choices.begin(), choices.end(), core_);
        return it == choices.end() ? -1 : static_cast<int>(it - choices.begin());
    }
    void Message(const std::string& text) override { ADD_FAILURE() << text; }

  private:
    std::string core_;
};

struct WizardCase {
    const char* library;
    const char* core;
};

std::vector<WizardCase> AllCases() {
    std::vector<WizardCase> cases;
    for (const char* library : {"BareMetal.so", "StaticLibrary.so", "EmptyProject.so"})
        for (const char* core : kCores) cases.push_back({library, core});
    return cases;
}

class WizardProjectBuild : public test::ProjectFixture,
                           public testing::WithParamInterface<WizardCase> {
  protected:
    void SetUp() override {
        ProjectFixture::SetUp();
        kit::UseKit();
        InstallMakefileGenerator();
    }

    // Creates the project "first app" in the temporary directory; its folder.
    fs::path Create() {
        WizardLibrary wizard =
            WizardLibrary::Load(std::string(CORVANE_BIN_DIR) + "/AppWz/" + GetParam().library);
        EXPECT_TRUE(wizard.IsUsable()) << wizard.LoadError();
        auto project = std::make_unique<Project>();
        CorePages pages(GetParam().core);
        WizardProject wizardProject(*project, pages, "first app");
        EXPECT_TRUE(wizard.RunMain(wizardProject));
        auto solution = CreateNewProject(
            {dir_.path().string(), "first app", true}, std::move(project),
            [&](const std::string& dir) { return wizard.CreateFiles(wizardProject, dir); },
            workspace_);
        EXPECT_TRUE(solution.has_value()) << testing::PrintToString(messages_->Messages());
        EXPECT_TRUE(messages_->Messages().empty()) << testing::PrintToString(messages_->Messages());
        return dir_.path() / "first app";
    }

    // make in the project directory after creating the object and output
    // directories, as the Build command does.
    kit::CommandResult Make(const fs::path& dir, const std::string& goals) {
        Project* project = workspace_.ActiveProject();
        fs::create_directories(dir / project->objectDir);
        fs::create_directories(dir / project->outputDir);
        return kit::RunIn(dir, "make -f Makefile.e " + goals);
    }

    DirectUiBridge bridge_;
    test::RecordingRecentList recent_;
    SolutionWorkspace workspace_{bridge_, recent_};
};

TEST_P(WizardProjectBuild, BuildsWithTheKitWithoutDiagnostics) {
    fs::path dir = Create();
    Project* project = workspace_.ActiveProject();
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->core, GetParam().core);
    ASSERT_TRUE(fs::exists(dir / "Makefile.e"));

    kit::CommandResult built = Make(dir, "all");
    ASSERT_EQ(built.status, 0) << built.output;
    EXPECT_EQ(built.output.find("warning"), std::string::npos) << built.output;
    EXPECT_TRUE(fs::exists(dir / project->outputDir / project->target)) << project->target;
    if (project->executable) {
        kit::CommandResult binary = Make(dir, "bin hex dis");
        EXPECT_EQ(binary.status, 0) << binary.output;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWizardAndCore, WizardProjectBuild, testing::ValuesIn(AllCases()),
                         [](const auto& info) {
                             std::string name = info.param.library;
                             return name.substr(0, name.find('.')) + "_" + info.param.core;
                         });

class BareMetalRun : public WizardProjectBuild {};

// The project's own debugger script starts the board and loads the program;
// the program runs to the idle loop after main and reports on the UART.
TEST_P(BareMetalRun, RunsOnTheCoresBoardUnderTheDebugger) {
    fs::path dir = Create();
    Project* project = workspace_.ActiveProject();
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->target, "first_app.elf");
    EXPECT_EQ(project->debuggerScript, std::string("target remote | tessel-board ") +
                                           GetParam().core + " output/first_app.elf\r\nload");
    ASSERT_EQ(Make(dir, "all").status, 0);

    std::string script = project->debuggerScript;
    script.erase(std::remove(script.begin(), script.end(), '\r'), script.end());
    test::WriteFileBytes(dir / "gdbinit",
                         "set confirm off\nbreak idle\n" + script + "\ncontinue\n");
    kit::CommandResult run = kit::RunIn(
        dir, std::string(GetParam().core) + "-elf-gdb -batch -x gdbinit output/first_app.elf", 60);
    EXPECT_NE(run.output.find("Breakpoint 1, Reset_Handler () at start.S"), std::string::npos)
        << run.output;
    std::string uart = test::ReadFileBytes(dir / "uart.log");
    EXPECT_NE(uart.find(std::string("first_app on the ") + GetParam().core + " core\r\n"),
              std::string::npos)
        << uart;
    EXPECT_NE(uart.find("count 5\r\ndone\r\n"), std::string::npos) << uart;
    EXPECT_TRUE(kit::NoProcessesLeftIn(dir, "qemu-system-arm"));
}

INSTANTIATE_TEST_SUITE_P(EveryCore, BareMetalRun,
                         testing::Values(WizardCase{"BareMetal.so", "kestrel"},
                                         WizardCase{"BareMetal.so", "merlin"},
                                         WizardCase{"BareMetal.so", "osprey"},
                                         WizardCase{"BareMetal.so", "condor"}),
                         [](const auto& info) { return std::string(info.param.core); });

// A folder chosen without "Make a Project Directory" may hold the user's own
// files: the wizard lists them but never writes over them.
TEST_F(WizardProjectBuild, WizardKeepsFilesTheFolderAlreadyHas) {
    test::WriteFileBytes(dir_.path() / "main.c", "/* mine */\n");
    WizardLibrary wizard =
        WizardLibrary::Load(std::string(CORVANE_BIN_DIR) + "/AppWz/BareMetal.so");
    auto project = std::make_unique<Project>();
    CorePages pages("kestrel");
    WizardProject wizardProject(*project, pages, "mine");
    ASSERT_TRUE(wizard.RunMain(wizardProject));
    ASSERT_TRUE(CreateNewProject(
        {dir_.path().string(), "mine", false}, std::move(project),
        [&](const std::string& dir) { return wizard.CreateFiles(wizardProject, dir); },
        workspace_));
    EXPECT_EQ(test::ReadFileBytes(dir_.path() / "main.c"), "/* mine */\n");
    for (const char* written : {"start.S", "uart.c", "board.h", "kestrel.ld", "mine.epj"})
        EXPECT_TRUE(fs::exists(dir_.path() / written)) << written;
}

}  // namespace
}  // namespace corvane
