#include "shell/toolchain_env.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "run_capture.h"
#include "shell/process_runner.h"
#include "support/recorded_messages.h"
#include "support/test_environment.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

class ToolchainEnvTest : public testing::Test {
  protected:
    // A root with a real shell and a make that shows how it was called.
    std::string MakeRoot(const std::string& name) {
        const fs::path root = dir_.path() / name;
        fs::create_directories(root / "bin");
        fs::create_symlink("/bin/sh", root / "bin/sh");
        test::WriteFileBytes(root / "bin/make", "#!/bin/sh\necho \"make $*\"\n");
        chmod((root / "bin/make").c_str(), 0755);
        return root.string();
    }

    test::RecordedMessages messages_;
    test::TempDir dir_;
};

TEST_F(ToolchainEnvTest, NoConfiguredRootMeansTheSearchPath) {
    std::string root = "stale";
    EXPECT_TRUE(FindToolchainRoot("", "help@example.org", root));
    EXPECT_EQ(root, "");
    EXPECT_TRUE(FindToolchainRoot("/", "help@example.org", root));
    EXPECT_EQ(root, "");
    EXPECT_TRUE(messages_.Messages().empty());
}

TEST_F(ToolchainEnvTest, ConfiguredRootIsNormalisedAndUsedByTheBuildLine) {
    const std::string expected = MakeRoot("kit");
    std::string root;
    ASSERT_TRUE(FindToolchainRoot(expected + "/./", "help@example.org", root));
    EXPECT_EQ(root, expected);

    const std::string line = BuildShellCommandLine(root, MakeCommand(root, "Makefile.e all "));
    EXPECT_EQ(line, expected + "/bin/sh -c \"" + expected + "/bin/make -f Makefile.e all \"\n");
    const auto run = test::CaptureRun(line);
    ASSERT_TRUE(run.started);
    EXPECT_EQ(run.Text(), "make -f Makefile.e all\n");
}

TEST_F(ToolchainEnvTest, UnusableConfiguredRootShowsError0009) {
    MakeRoot("with blank");
    fs::create_directories(dir_.path() / "empty");
    const std::string configured[] = {dir_ / "missing", dir_ / "empty", dir_ / "with blank"};
    for (const auto& value : configured) {
        messages_.Clear();
        std::string root = "stale";
        EXPECT_FALSE(FindToolchainRoot(value, "help@example.org", root)) << value;
        EXPECT_EQ(root, "");
        EXPECT_EQ(messages_.Messages(),
                  std::vector<std::string>{
                      "Error : #0009: Failed to find cygwin, Please contact help@example.org"});
    }
}

TEST_F(ToolchainEnvTest, ToNativePathMakesAbsoluteAgainstTheGivenFolder) {
    const fs::path cwd = "/work/project";
    struct Case {
        std::string path;
        std::string expected;
    };
    const Case cases[] = {
        {"main.c", (cwd / "main.c").string()},
        {"my dir/a b.c", (cwd / "my dir/a b.c").string()},
        {"/work/src/../inc/./x.h", "/work/inc/x.h"},
        {"/already/absolute.c", "/already/absolute.c"},
    };
    for (const auto& c : cases) {
        std::string path = c.path;
        EXPECT_TRUE(ToNativePath(path, cwd.string())) << c.path;
        EXPECT_EQ(path, c.expected);
    }
    std::string relative = "src/../main.c";
    EXPECT_TRUE(ToNativePath(relative, ""));
    EXPECT_EQ(relative, "main.c");
    std::string empty;
    EXPECT_FALSE(ToNativePath(empty, cwd.string()));
    EXPECT_EQ(empty, "");
    EXPECT_EQ(messages_.Messages().size(), 1u);
}

TEST(CygdriveToNative, AppliesOnlyToDrivePaths) {
    const std::pair<const char*, const char*> cases[] = {
        {"/cygdrive/c/work/main.c", "c:/work/main.c"},
        {"/cygdrive/d/src/a.c", "d:/src/a.c"},
        {"/cygdrive/e", "e:"},
        {"main.c", "main.c"},
        {"/home/user/main.c", "/home/user/main.c"},
        {"/cygdrive/", "/cygdrive/"},
        {"/cygdrive/cd/x.c", "/cygdrive/cd/x.c"},
        {"/cygdrive/1/x.c", "/cygdrive/1/x.c"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(CygdriveToNative(text), expected);
}

TEST(ToolchainCommandLines, HaveTheirFixedShapes) {
    EXPECT_EQ(BuildShellCommandLine("", MakeCommand("", "Makefile.e all ")),
              "/bin/sh -c \"/bin/make -f Makefile.e all \"\n");
    EXPECT_EQ(DependencyCommandLine("kestrel-elf-gcc -MM main.c"),
              "sh -c \" kestrel-elf-gcc -MM main.c \" ");
}

TEST(ToolchainCommandLines, DependencyStepRunsItsShellFromTheSearchPath) {
    test::TempDir dir;
    const std::string out = dir / "dep.tmp";
    const std::string err = dir / "deperr.tmp";
    EXPECT_EQ(RunAndWait(DependencyCommandLine("echo main.o: main.c   defs.h"), out, err), 0);
    EXPECT_EQ(test::ReadFileBytes(out), "main.o: main.c defs.h\n");
}

TEST(QuoteShellWord, WordsReachTheBuildShellUnchangedAndRunNothing) {
    test::TempDir dir;
    const std::string marker = dir / "ran";
    const std::string words[] = {
        "Makefile.e",
        "my file.c",
        "$(touch " + marker + ")",
        "`touch " + marker + "`",
        "a;touch " + marker,
        "it's",
        "say \"hi\"",
        R"(back\slash\)",
        R"(\"quoted\\")",
        "",
    };
    for (const auto& word : words) {
        const std::string command = "printf '[%s]' " + QuoteShellWord(word);
        const auto run = test::CaptureRun(BuildShellCommandLine("", command));
        EXPECT_EQ(run.Text(), "[" + word + "]") << QuoteShellWord(word);
    }
    EXPECT_EQ(QuoteShellWord("Makefile.e"), "Makefile.e");
    EXPECT_FALSE(fs::exists(marker));
}

}  // namespace
}  // namespace corvane
