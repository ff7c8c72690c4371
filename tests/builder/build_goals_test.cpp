/*
 * Checks the text of the make commands for the build goals, then the shell line wrapped around
 * them, and at the end runs such a line for real. A goal becomes the arguments of make, these
 * become a make command, and that becomes a single argument of the shell. The last test puts a
 * script in the place of make, which shows the arguments as they arrive after the shell has read
 * them.
 */
#include "builder/build_goals.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "builder/build_test_support.h"
#include "shell/command_line_split.h"
#include "shell/frame_commands.h"
#include "shell/output_poller.h"
#include "shell/toolchain_env.h"
#include "support/test_environment.h"

namespace corvane {
namespace {

using test::TempDir;

// Source names are stored with their folder, as in src/uart.c, and the title checks below depend
// on that exact form.
Project DemoProject() {
    Project p;
    p.sourceFiles = {{"main.c"}, {"src/uart.c"}, {"start.S"}};
    return p;
}

TEST(BuildGoals, MakeCommandLinesOfEveryCommand) {
    struct Case {
        BuildGoal goal;
        bool executable;
        std::string options;
        std::string title;
        std::string expected;
    };
    // The options stand between two blanks, so empty options leave two blanks at the end and -j2
    // gives "all -j2 ". An executable adds the goal binary to a Rebuild but not to a Build. For a
    // single file, the folder and the " *" of the title are dropped: src/uart.c gives obj/uart.o.
    const Case cases[] = {
        // The example of the documentation: root C:/cygwin, default settings.
        {BuildGoal::Build, true, "", "", "C:/cygwin/bin/make -f Makefile.e all  "},
        // Rebuild: the clean and the build as two makes.
        {BuildGoal::Rebuild, true, "", "",
         "C:/cygwin/bin/make -f Makefile.e clean  && C:/cygwin/bin/make -f Makefile.e all binary "
         " "},
        {BuildGoal::Rebuild, false, "-j2", "",
         "C:/cygwin/bin/make -f Makefile.e clean -j2 && C:/cygwin/bin/make -f Makefile.e all -j2 "},
        {BuildGoal::Clean, true, "", "", "C:/cygwin/bin/make -f Makefile.e clean  "},
        {BuildGoal::Binary, true, "", "", "C:/cygwin/bin/make -f Makefile.e binary  "},
        {BuildGoal::Hex, true, "", "", "C:/cygwin/bin/make -f Makefile.e hex  "},
        {BuildGoal::Disassembly, true, "", "", "C:/cygwin/bin/make -f Makefile.e disassemble  "},
        {BuildGoal::CompileFile, true, "", "main.c *",
         "C:/cygwin/bin/make -f Makefile.e obj/main.o  "},
        {BuildGoal::CompileFile, true, "", "src/uart.c",
         "C:/cygwin/bin/make -f Makefile.e obj/uart.o  "},
        {BuildGoal::Build, true, "-j2", "", "C:/cygwin/bin/make -f Makefile.e all -j2 "},
        {BuildGoal::Build, true, "-j2  -k", "", "C:/cygwin/bin/make -f Makefile.e all -j2  -k "},
    };
    for (const auto& c : cases) {
        Project p = DemoProject();
        p.executable = c.executable;
        p.makefileOptions = c.options;
        EXPECT_EQ(BuildCommandText("C:/cygwin", p, c.goal, c.title), c.expected)
            << c.title << c.options;
    }
}

TEST(BuildGoals, ShellCommandLineStartsMakeThroughTheShell) {
    Project p = DemoProject();
    const std::string make = MakeCommandLine("", p, GoalText(BuildGoal::Build, p));
    EXPECT_EQ(make, "/bin/make -f Makefile.e all  ");
    EXPECT_EQ(BuildShellCommandLine("", make), "/bin/sh -c \"/bin/make -f Makefile.e all  \"\n");
    // Splitting drops the quotes and the closing line feed but must keep the two blanks at the end
    // of the make text, as the third argument is compared whole.
    const auto argv = SplitCommandLine(BuildShellCommandLine("", make));
    ASSERT_EQ(argv.size(), 3u);
    EXPECT_EQ(argv[2], make);
}

TEST(BuildGoals, CompileFileNeedsTheExactStoredName) {
    Project p = DemoProject();
    EXPECT_TRUE(IsProjectSourceTitle(p, "main.c"));
    EXPECT_TRUE(IsProjectSourceTitle(p, "main.c *"));
    EXPECT_TRUE(IsProjectSourceTitle(p, "src/uart.c"));
    EXPECT_FALSE(IsProjectSourceTitle(p, "board.h"));  // open, but not a source file
    EXPECT_FALSE(IsProjectSourceTitle(p, "uart.c"));   // title differs from the stored name
    EXPECT_FALSE(IsProjectSourceTitle(p, "MAIN.C"));
    EXPECT_FALSE(IsProjectSourceTitle(p, "main.c*"));
}

TEST(BuildGoals, CommandIdsMapToGoalsAndTips) {
    EXPECT_EQ(GoalOfCommand(cmd::BuildProject), BuildGoal::Build);
    EXPECT_EQ(GoalOfCommand(cmd::RebuildAll), BuildGoal::Rebuild);
    EXPECT_EQ(GoalOfCommand(cmd::CompileFile), BuildGoal::CompileFile);
    // StopBuild has a tip of its own but no goal, so a caller has to handle nullopt for it.
    EXPECT_EQ(GoalOfCommand(cmd::StopBuild), std::nullopt);
    EXPECT_EQ(GoalOfCommand(cmd::Next), std::nullopt);
    EXPECT_EQ(BuildCommandTip(cmd::RebuildAll), "Clean all objects and build active Project");
    EXPECT_EQ(BuildCommandTip(cmd::StopBuild), "Stop the build");
}

// Project names and options come from a project file, which may come from
// anywhere: they reach make as plain words and never run anything.
TEST(BuildGoals, NamesAndOptionsCannotRunCommandsInTheBuildShell) {
    TempDir dir;
    const std::string root = (dir.path() / "root").string();
    std::filesystem::create_directories(root + "/bin");
    std::filesystem::create_symlink("/bin/sh", root + "/bin/sh");
    // Prints each argument in brackets on its own line, so a word that was split or joined on the
    // way shows in the output.
    test::WriteFileBytes(root + "/bin/make", "#!/bin/sh\nprintf '[%s]\\n' \"$@\"\n");
    chmod((root + "/bin/make").c_str(), 0755);

    Project p = DemoProject();
    const std::string marker = (dir.path() / "ran").string();
    p.makefileName = "Make file;touch " + marker;
    // Options are split at blanks and otherwise taken literally: $(touch and the marker with its
    // bracket arrive as two words, and quotes and backslashes stay in place. The Makefile name, in
    // contrast, stays one word despite its blanks.
    p.makefileOptions = "-j2 $(touch " + marker + ") `touch " + marker + "` \"x\\\" 'q' a\\b";
    p.objectDir = "o$(id)/";
    const std::string make =
        MakeCommandLine(root, p, GoalText(BuildGoal::CompileFile, p, "main.c"));

    CProcessRunner runner;
    ASSERT_TRUE(runner.Start(BuildShellCommandLine(root, make)));
    std::string out;
    PollLines(runner, {}, [&](const std::string& line, OutputPhase) { out += line; });
    EXPECT_EQ(out, "[-f]\n[Make file;touch " + marker + "]\n[o$(id)/main.o]\n[-j2]\n[$(touch]\n[" +
                       marker + ")]\n[`touch]\n[" + marker + "`]\n[\"x\\\"]\n['q']\n[a\\b]\n");
    // touch prints nothing, so the output alone would not show that it ran.
    EXPECT_FALSE(std::filesystem::exists(marker));
}

}  // namespace
}  // namespace corvane
