// Every example project saved through the IDE's own save (which writes the
// Makefile) and built by make with the toolchain kit, goal by goal.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "makefile_test_support.h"
#include "project/project.h"
#include "toolchain/example_project.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using test::kit::RunIn;

// Save must come before Make, because saving the project is what writes the Makefile.e that make
// is given.
class ExampleBuild : public test::MakefileFixture {
  protected:
    Project Save(const fs::path& epj) {
        Project p = test::kit::SaveExampleProject(epj);
        // Any message shown during the save counts as a failure. Messages()[0] is safe to index
        // because gtest evaluates the streamed text only when the check fails, and then there is
        // at least one message.
        EXPECT_TRUE(messages_->Messages().empty()) << messages_->Messages()[0];
        return p;
    }

    // A failed goal is recorded with make's output but does not end the test, so the checks after
    // it still run.
    void Make(const fs::path& dir, const std::string& goal) {
        const auto made = RunIn(dir, "make -f Makefile.e " + goal);
        EXPECT_EQ(made.status, 0) << goal << " in " << dir << ":\n" << made.output;
    }
};

struct Example {
    const char* folder;
    const char* project;
};

class ExecutableExample : public ExampleBuild, public testing::WithParamInterface<Example> {};

TEST_P(ExecutableExample, BuildsEveryGoal) {
    const fs::path dir = test::kit::CopyExample(GetParam().folder, dir_);
    const Project p = Save(dir / (std::string(GetParam().project) + ".epj"));
    const fs::path target = dir / p.outputDir / p.target;

    Make(dir, "all");
    ASSERT_TRUE(fs::exists(target));
    // The first byte of an ELF file is 0x7F, so the readable letters start at offset 1.
    EXPECT_EQ(test::ReadFileBytes(target).substr(1, 3), "ELF");
    Make(dir, "binary");
    EXPECT_GT(fs::file_size(target.string() + ".bin"), 0u);
    Make(dir, "hex");
    // Every Intel HEX record starts with a colon.
    EXPECT_TRUE(test::ReadFileBytes(target.string() + ".hex").starts_with(":"));
    Make(dir, "dis");
    EXPECT_NE(test::ReadFileBytes(target.string() + ".dis").find("<main>:"), std::string::npos);

    // Nothing is remade while nothing changed; the scanned prerequisites
    // make a touched source rebuild its object and the target.
    EXPECT_EQ(RunIn(dir, "make -q -f Makefile.e all").status, 0);
    // The time is set from the target's own, not from the clock, so main.c is newer than the
    // target however quickly the build ran or however coarse the file times are.
    fs::last_write_time(dir / "main.c", fs::last_write_time(target) + std::chrono::seconds(2));
    const auto remade = RunIn(dir, "make -f Makefile.e all");
    EXPECT_NE(remade.output.find("-c -o obj/main.o main.c"), std::string::npos) << remade.output;

    Make(dir, "clean");
    EXPECT_FALSE(fs::exists(target));
    EXPECT_FALSE(fs::exists(target.string() + ".bin"));
    EXPECT_FALSE(fs::exists(target.string() + ".dis"));
    EXPECT_FALSE(fs::exists(dir / p.objectDir / "main.o"));
    EXPECT_TRUE(fs::exists(target.string() + ".hex"));  // no goal removes it
}

INSTANTIATE_TEST_SUITE_P(Examples, ExecutableExample,
                         testing::Values(Example{"kestrel-blinky", "kestrel-blinky"},
                                         Example{"merlin-counter", "merlin-counter"},
                                         Example{"osprey-primes", "osprey-primes"},
                                         Example{"condor-sort", "condor-sort"}),
                         [](const auto& info) {
                             // gtest allows only letters, digits and underscores in these names,
                             // so "kestrel-blinky" becomes "kestrelblinky".
                             std::string name = info.param.folder;
                             std::erase(name, '-');
                             return name;
                         });

// The order matters: app must fail while the archive is absent, build once mathlib has made it,
// and become stale when the library's header changes.
TEST_F(ExampleBuild, LibraryIsArchivedAndLinkedIntoItsUser) {
    const fs::path dir = test::kit::CopyExample("kestrel-library", dir_);
    Save(dir / "mathlib/mathlib.epj");
    Save(dir / "app/app.epj");

    // The user's target rule names the archive, so it is not linked before
    // the library project is built.
    EXPECT_NE(RunIn(dir / "app", "make -f Makefile.e all").status, 0);

    Make(dir / "mathlib", "all");
    const fs::path archive = dir / "mathlib/output/libmathlib.a";
    ASSERT_TRUE(fs::exists(archive));
    // This is the signature that opens an ar archive.
    EXPECT_TRUE(test::ReadFileBytes(archive).starts_with("!<arch>\n"));
    Make(dir / "mathlib", "dis");
    EXPECT_NE(test::ReadFileBytes(archive.string() + ".dis").find("<ml_crc16>:"),
              std::string::npos);

    Make(dir / "app", "all");
    // The library's header, found through the include folder, is one of
    // the user's scanned prerequisites.
    EXPECT_EQ(RunIn(dir / "app", "make -q -f Makefile.e all").status, 0);
    const fs::path object = dir / "app/obj/main.o";
    // The header is dated two seconds after the object that includes it, so make has to see the
    // object as out of date.
    fs::last_write_time(dir / "mathlib/mathlib.h",
                        fs::last_write_time(object) + std::chrono::seconds(2));
    // With -q make runs nothing and only reports by its status whether something would be remade,
    // so the build on the next line still has work to do.
    EXPECT_NE(RunIn(dir / "app", "make -q -f Makefile.e all").status, 0);
    Make(dir / "app", "all");
    Make(dir / "app", "dis");
    const std::string listing = test::ReadFileBytes(dir / "app/output/app.elf.dis");
    // The three ml_ functions come from the library, so finding them beside main in the program's
    // listing shows that the archive was really linked in.
    for (const char* symbol : {"<ml_gcd>:", "<ml_isqrt>:", "<ml_crc16>:", "<main>:"})
        EXPECT_NE(listing.find(symbol), std::string::npos) << symbol;

    Make(dir / "mathlib", "clean");
    EXPECT_FALSE(fs::exists(archive));
}

}  // namespace
}  // namespace corvane
