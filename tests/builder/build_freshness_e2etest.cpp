// Builds that follow the files: a changed header reaches the build, a
// removed one does not break it, Rebuild with a parallel make, and the
// project faults that must stop a build before make runs.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "builder/headless_cli_support.h"
#include "support/test_environment.h"
#include "toolchain/kit_test_support.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using test::CliRun;
using test::Corvane;
using test::ReplaceInFile;

// Without its line end, so it can be searched for anywhere in the output. Where a test expects it
// to be absent, the build was refused before make was started.
constexpr char kStartLine[] = " --- Build Command Start --- ";

// These tests work only through the built program, so the fixture needs no pane, sink or
// generator. Each test copies its example into its own temporary folder.
class BuildFreshnessE2e : public testing::Test {
  protected:
    void SetUp() override { test::kit::UseKit(); }
    fs::path Copy(const std::string& example) {
        return fs::canonical(test::kit::CopyExample(example, temp_));
    }
    test::TempDir temp_;
};

// The .epj text of one more source file with the default options.
std::string SourceEntry(const std::string& name) {
    // Ends with a line break, so that entries can be strung together before the next section of
    // the project file.
    return "[SourceFile]\nName=" + name + "\nUseDefautOptions=true\nFLAGS=\n";
}

TEST_F(BuildFreshnessE2e, ChangedHeaderReachesTheBuildAndARemovedOneDoesNotBreakIt) {
    const fs::path dir = Copy("osprey-primes");
    const std::string solution = "osprey-primes.esl";
    ASSERT_EQ(Corvane(dir, solution).status, 0);

    // Kept so that the last step can bring back a main.c that no longer includes the header.
    const std::string original = test::ReadFileBytes(dir / "main.c");
    test::WriteFileBytes(dir / "cfg.h", "#define CFG 1\n");
    test::WriteFileBytes(dir / "main.c", "#include \"cfg.h\"\n" + original);
    CliRun run = Corvane(dir, solution);
    ASSERT_EQ(run.status, 0) << run.out << run.err;

    // Only the header changes. A build that compared just main.c with its object would find
    // nothing to do and succeed, so the failure proves that the new dependency was picked up.
    test::WriteFileBytes(dir / "cfg.h", "#error stale configuration\n");
    run = Corvane(dir, solution);
    EXPECT_NE(run.status, 0) << run.out;
    EXPECT_NE(run.out.find(" ! cfg.h:1:2: error: #error stale configuration"), std::string::npos)
        << run.out;

    // The include and the header go together, but the Makefile of the last build still lists cfg.h
    // as a prerequisite. Unless it is written again first, make stops with "No rule to make
    // target".
    fs::remove(dir / "cfg.h");
    test::WriteFileBytes(dir / "main.c", original);
    run = Corvane(dir, solution);
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("No rule to make target"), std::string::npos) << run.out;
}

// make -j2 with "clean all" in one run judges objects up to date before the
// clean removes them; Rebuild must clean first and build afterwards.
TEST_F(BuildFreshnessE2e, RebuildWithAParallelMakeBuildsEveryTime) {
    const fs::path dir = Copy("kestrel-library") / "mathlib";
    std::string sources;
    // Sixty small sources give clean and a parallel build plenty of objects to collide on.
    for (int i = 0; i < 60; ++i) {
        const std::string name = "part" + std::to_string(i) + ".c";
        test::WriteFileBytes(dir / name,
                             "int part" + std::to_string(i) + "(int x) { return x; }\n");
        sources += SourceEntry(name);
    }
    ReplaceInFile(dir / "mathlib.epj", "Options=\n", "Options=-j2\n");
    ReplaceInFile(dir / "mathlib.epj", "[HeaderFile]", sources + "\n[HeaderFile]");
    // This first build creates the objects; without them the rebuild would have nothing to
    // misjudge as up to date.
    ASSERT_EQ(Corvane(dir, "mathlib.epj").status, 0);
    // Such a collision depends on timing and may not show in a single run, so the rebuild is
    // repeated.
    for (int round = 0; round < 3; ++round) {
        const CliRun run = Corvane(dir, "mathlib.esl --goal rebuild");
        EXPECT_EQ(run.status, 0) << "round " << round << "\n" << run.out << run.err;
        EXPECT_EQ(run.out.find("No such file"), std::string::npos) << run.out;
    }
}

// Objects are named by base name alone, so arith.c and sub/arith.c both become obj/arith.o and one
// would overwrite the other. The refusal names both sources and comes before the start line.
TEST_F(BuildFreshnessE2e, TwoSourcesOfOneBaseNameAreRefusedBeforeMake) {
    const fs::path dir = Copy("kestrel-library") / "mathlib";
    fs::create_directory(dir / "sub");
    test::WriteFileBytes(dir / "sub/arith.c", "int other(void) { return 2; }\n");
    ReplaceInFile(dir / "mathlib.epj", "[HeaderFile]",
                  SourceEntry("sub/arith.c") + "\n[HeaderFile]");
    const CliRun run = Corvane(dir, "mathlib.epj");
    EXPECT_EQ(run.status, 99);
    EXPECT_NE(run.err.find("arith.c and sub/arith.c would both be compiled to obj/arith.o"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(run.out.find(kStartLine), std::string::npos) << run.out;
}

// Makes a folder read-only for the test's lifetime. The tests run as root,
// whom file permissions do not stop: only a read-only mount does.
class ReadOnlyFolder {
  public:
    // A bind mount ignores the read-only flag when it is first made, so a second call remounts it
    // with that flag. Failure is not thrown: the caller must ask ReadOnly().
    explicit ReadOnlyFolder(const fs::path& dir) : dir_(dir) {
        if (::mount(dir.c_str(), dir.c_str(), nullptr, MS_BIND, nullptr) != 0) return;
        mounted_ = true;
        readOnly_ =
            ::mount(nullptr, dir.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    // Depends on mounted_ and not on readOnly_, because a failed remount still leaves the bind
    // mount to undo. MNT_DETACH takes it away even if something still has the folder open.
    ~ReadOnlyFolder() {
        if (mounted_) ::umount2(dir_.c_str(), MNT_DETACH);
    }
    bool ReadOnly() const { return readOnly_; }

  private:
    fs::path dir_;
    bool mounted_ = false;
    bool readOnly_ = false;
};

TEST_F(BuildFreshnessE2e, MakefileThatCannotBeWrittenIsReportedAndNothingIsBuilt) {
    const fs::path dir = Copy("osprey-primes");
    ASSERT_EQ(Corvane(dir, "osprey-primes.esl").status, 0);
    const std::string makefile = test::ReadFileBytes(dir / "Makefile.e");
    std::ofstream(dir / "main.c", std::ios::app) << "int added;\n";
    // Two seconds past the Makefile makes the source clearly newer, even where file times are
    // coarse, so this build has to write the Makefile again.
    fs::last_write_time(dir / "main.c",
                        fs::last_write_time(dir / "Makefile.e") + std::chrono::seconds(2));
    // Removed while the folder can still be written, so a firmware file found at the end would
    // have to come from the refused build.
    fs::remove(dir / "output/osprey-primes.elf");

    // From here to the end of the test nothing can be written in dir. As a local it is unmounted
    // before the fixture's temp_ is destroyed.
    ReadOnlyFolder readOnly(dir);
    if (!readOnly.ReadOnly()) GTEST_SKIP() << "no read-only bind mount here (needs root)";
    const CliRun run = Corvane(dir, "osprey-primes.esl");
    EXPECT_EQ(run.status, 99) << run.out << run.err;
    EXPECT_NE(run.err.find((dir / "Makefile.e").string() + "\nCannot Save File"), std::string::npos)
        << run.err;
    EXPECT_EQ(run.out.find(kStartLine), std::string::npos) << run.out;
    // The old Makefile is still whole: the failed save did not leave it empty or cut short.
    EXPECT_EQ(test::ReadFileBytes(dir / "Makefile.e"), makefile);
    EXPECT_FALSE(fs::exists(dir / "output/osprey-primes.elf"));
}

}  // namespace
}  // namespace corvane
