// The generated Makefile: the documented example byte for byte with a real
// dependency scan through the toolchain kit, the edge cases of its rules,
// and what a failed generation leaves behind.
#include "builder/makefile_generator.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "builder/dependency_scan.h"
#include "builder/makefile_sections.h"
#include "builder/makefile_source_rules.h"
#include "makefile_test_support.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using test::BuildGolden;

// Adds the two steps the generator tests share: saving a project so that its Makefile appears in
// the scratch folder, and checking that a run has left no temporary file behind.
class MakefileGenerator : public test::MakefileFixture {
  protected:
    // Saves the project through ProjectSave, as the IDE does.
    std::string SaveAndReadMakefile(Project& p) {
        // The generator has to be installed before the save, since it is ProjectSave that sets it
        // off. A true result says only that the project was saved; a failed generation shows in
        // the recorded messages and in ProjectModified staying true.
        InstallMakefileGenerator();
        EXPECT_TRUE(p.ProjectSave());
        return Read(p.makefileName);
    }

    // Looks at the top level of the scratch folder only, because directory_iterator does not
    // descend into subfolders such as inc.
    void ExpectNoScratchFiles() {
        for (const auto& entry : fs::directory_iterator(dir_.path())) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(name != "makedep.tmp" && name != "makeerr.tmp" && !name.ends_with(".tmp"))
                << name;
        }
    }
};

// Success in full: besides writing the text, a save that made its Makefile reports no message and
// leaves ProjectModified false. The failure tests further down expect the opposite of both.
TEST_F(MakefileGenerator, ExampleExecutableMatchesTheGoldenFile) {
    Project p = ExampleProject();
    EXPECT_EQ(SaveAndReadMakefile(p), BuildGolden("osprey_demo_elf.Makefile.e"));
    EXPECT_TRUE(messages_->Messages().empty());
    EXPECT_FALSE(p.ProjectModified);
    ExpectNoScratchFiles();
}

// Only outputType and target change from the example, so a difference in the variables or the
// object rules would break the comparison as well.
TEST_F(MakefileGenerator, ExampleLibraryDiffersOnlyInItsTargetAndArchiveRule) {
    Project p = ExampleProject();
    p.outputType = "LIB";
    p.target = "libdemo.a";
    EXPECT_EQ(SaveAndReadMakefile(p), BuildGolden("osprey_demo_lib.Makefile.e"));
}

TEST_F(MakefileGenerator, DependencyScanCommandLineOfTheExample) {
    const Project p = ExampleProject();
    const auto command = MakeDependencyScanCommand(p, p.sourceFiles[0], SourceLanguage::C);
    // The defines "DEBUG,BOARD=2" are cut at the comma into two -D words and the include folder
    // becomes -Iinc. The text form is the one to show; argv holds the same words, without a shell
    // around them.
    EXPECT_EQ(command.commandLine,
              "sh -c \" osprey-elf-gcc -MM main.c -DDEBUG -DBOARD=2 -Iinc \" ");
    EXPECT_EQ(command.argv, (std::vector<std::string>{"osprey-elf-gcc", "-MM", "main.c", "-DDEBUG",
                                                      "-DBOARD=2", "-Iinc"}));
}

TEST_F(MakefileGenerator, DependencyScanArgumentsStayWholeWhateverTheyHold) {
    Project p;
    p.core = "kestrel";
    p.cDefines = "C_ONLY";
    // A C++ source takes ccDefines, so C_ONLY must not turn up. Cut at its commas, this text gives
    // five pieces, three of them empty and dropped; what stays is MSG="a b" and "X;rm -rf y",
    // blanks and semicolon included.
    p.ccDefines = ",MSG=\"a b\",,X;rm -rf y,";
    p.includeDirs = {"my inc", "$(HOME)"};
    const auto command =
        MakeDependencyScanCommand(p, {"-odd name.cpp"}, ClassifySource("-odd name.cpp"));
    // One element is one argument, so nothing is quoted here. The leading "./" keeps gcc from
    // reading a file name that starts with "-" as an option.
    EXPECT_EQ(command.argv,
              (std::vector<std::string>{"kestrel-elf-gcc", "-MM", "./-odd name.cpp",
                                        "-DMSG=\"a b\"", "-DX;rm -rf y", "-Imy inc", "-I$(HOME)"}));
    // The text form quotes every word the shell would otherwise cut or expand.
    EXPECT_EQ(command.commandLine,
              "sh -c \" kestrel-elf-gcc -MM './-odd name.cpp' '-DMSG=\\\"a b\\\"' "
              "'-DX;rm -rf y' '-Imy inc' '-I$(HOME)' \" ");
}

// Extensions are matched by exact letter case: .C, .cpp and .CPP are C++, .s and .S are assembler,
// and the rest, among them .cc, .Cpp and no extension, counts as C.
TEST(SourceNames, SplitAndClassifiedAsTheRulesNeedThem) {
    struct Case {
        const char* name;
        const char* drive;
        const char* directory;
        const char* base;
        const char* extension;
        SourceLanguage language;
    };
    // The directory keeps its last separator, "/" or "\", and a drive is split off before it:
    // "c:/w/m.CPP" gives "c:", "/w/", "m" and ".CPP". A dot inside a folder name, as in
    // "d.v2/start.S", does not begin the extension.
    const Case cases[] = {
        {"main.c", "", "", "main", ".c", SourceLanguage::C},
        {"src/io.cc", "", "src/", "io", ".cc", SourceLanguage::C},
        {"../x/Big.C", "", "../x/", "Big", ".C", SourceLanguage::Cpp},
        {"a\\b.cpp", "", "a\\", "b", ".cpp", SourceLanguage::Cpp},
        {"c:/w/m.CPP", "c:", "/w/", "m", ".CPP", SourceLanguage::Cpp},
        {"boot.s", "", "", "boot", ".s", SourceLanguage::Assembler},
        {"d.v2/start.S", "", "d.v2/", "start", ".S", SourceLanguage::Assembler},
        {"Makefile", "", "", "Makefile", "", SourceLanguage::C},
        {"x.Cpp", "", "", "x", ".Cpp", SourceLanguage::C},
    };
    for (const auto& c : cases) {
        const auto parts = SplitSourceName(c.name);
        EXPECT_EQ(parts.drive, c.drive) << c.name;
        EXPECT_EQ(parts.directory, c.directory) << c.name;
        EXPECT_EQ(parts.baseName, c.base) << c.name;
        EXPECT_EQ(parts.extension, c.extension) << c.name;
        EXPECT_EQ(ClassifySource(c.name), c.language) << c.name;
    }
}

// The name after the last separator must begin with "lib" in lower case and end in .a or .A; what
// lies between is the word for -l. An empty result and nullopt differ: "lib.a" fits the pattern
// with nothing in the middle, while "libdir/x.a" fails because only its folder begins with "lib".
TEST(LibraryFiles, LinkNamesAndTheNamesThatCannotBeLinked) {
    EXPECT_EQ(LibraryLinkName("libm.a"), "m");
    EXPECT_EQ(LibraryLinkName("../mathlib/output/libmathlib.a"), "mathlib");
    EXPECT_EQ(LibraryLinkName("lib\\dir\\libx.A"), "x");
    EXPECT_EQ(LibraryLinkName("lib.a"), "");
    EXPECT_EQ(LibraryLinkName("libx.so"), std::nullopt);
    EXPECT_EQ(LibraryLinkName("mylib.a"), std::nullopt);
    EXPECT_EQ(LibraryLinkName("Libx.a"), std::nullopt);
    EXPECT_EQ(LibraryLinkName("libx"), std::nullopt);
    EXPECT_EQ(LibraryLinkName("libdir/x.a"), std::nullopt);
}

// One edge case: a change to a plain osprey project without sources, and
// texts its Makefile must and must not hold.
struct EdgeCase {
    const char* title;
    // Receives the fixture as well as the project, so that a case can write the source files its
    // dependency scan will read.
    std::function<void(test::MakefileFixture&, Project&)> change;
    std::vector<std::string> present;
    std::vector<std::string> absent;
};

class MakefileEdgeCases : public MakefileGenerator {
  public:
    void Check(const EdgeCase& c) {
        SCOPED_TRACE(c.title);
        // No directory is set, so the file names of a case are looked up in the scratch folder,
        // which the fixture has made the current one.
        Project p;
        p.core = "osprey";
        p.target = "t.elf";
        c.change(*this, p);
        const MakefileText made = ComposeMakefile(p);
        // The cases describe Makefiles that can be made, so a message here means the text below
        // was cut short and its mismatches are only a consequence.
        EXPECT_EQ(made.failureMessage, "");
        for (const auto& text : c.present)
            EXPECT_NE(made.text.find(text), std::string::npos) << text;
        for (const auto& text : c.absent)
            EXPECT_EQ(made.text.find(text), std::string::npos) << text;
    }
};

TEST_F(MakefileEdgeCases, RulesFollowTheProjectAsDocumented) {
    // The end of the conversion rules for osprey. With no sources there is no object rule after
    // them, which the first case checks by the absence of $(OBJDIR).
    const std::string kConversions = "$(HEX) : $(TARGET)\n\t$(OBJCOPY) -O ihex $(TARGET) $@\n\n\n";
    const EdgeCase cases[] = {
        {"no sources: empty lists, nothing after the conversion rules",
         [](auto&, Project&) {},
         {"SRC\t=\n\nOBJECT\t=\n\nINCDIRS", "\n" + kConversions},
         {"$(OBJDIR)"}},
        {"defines: empty pieces dropped, blanks kept",
         [](auto&, Project& p) {
             // The first list loses its three empty pieces and gives -DA -DB. In the second the
             // blank after the comma belongs to the piece, so " Y" comes out as "-D Y".
             p.cDefines = ",A,,B,";
             p.ccDefines = "X=1, Y";
         },
         {"C_DEFINE\t=\t-DA -DB \n\nCFLAGS\t=\t $(C_DEFINE)\n",
          "CC_DEFINE\t=\t-DX=1 -D Y \n\nCCFLAGS\t=\t $(CC_DEFINE)\n"},
         {}},
        {"empty defines",
         [](auto&, Project&) {},
         {"C_DEFINE\t=\t\n\nCFLAGS", "CC_DEFINE\t=\t\n\nCCFLAGS"},
         {}},
        {"assembler per-file flags join the word before them",
         [](auto&, Project& p) {
             // The flag after the name says whether $(ASFLAGS) goes into the rule. The file's own
             // flags follow with no blank added, so "-W" yields "$(ASFLAGS)-W" and " -W" yields
             // "$(ASFLAGS) -W". None of these files exists on disk: assembler sources are not
             // scanned.
             p.sourceFiles = {{"a.S", true, "-W"}, {"b.s", true, " -W"}, {"c.S", false, "-W"}};
         },
         {"$(OBJDIR)a.o : a.S\n\t$(AS) $(ASFLAGS)-W $(INCDIRS) -gstabs -o $@ $<\n\n",
          "$(OBJDIR)b.o : b.s\n\t$(AS) $(ASFLAGS) -W $(INCDIRS) -gstabs -o $@ $<\n\n",
          "$(OBJDIR)c.o : c.S\n\t$(AS)-W $(INCDIRS) -gstabs -o $@ $<\n\n"},
         {}},
        {".cc compiles as C, .C and .cpp as C++, own options without flag variables",
         [](auto& f, Project& p) {
             // C and C++ sources are scanned for dependencies, so they have to exist before the
             // Makefile is composed.
             for (const char* name : {"a.cc", "b.C", "c.cpp", "d.c"}) f.Write(name, "int x;\n");
             // With the flag false, d.c gets neither $(GENERALFLAGS) nor $(CFLAGS), only its own
             // -Os. With it true, b.C has -O0 placed after the shared variables, where gcc lets
             // the later -O win.
             p.sourceFiles = {{"a.cc"}, {"b.C", true, "-O0"}, {"c.cpp"}, {"d.c", false, "-Os"}};
         },
         {"$(OBJDIR)a.o: a.cc\n\t$(CC) $(GENERALFLAGS) $(CFLAGS)  $(INCDIRS) -c -o $@ $<\n\n",
          "$(OBJDIR)b.o: b.C\n\t$(CC) $(GENERALFLAGS) $(CCFLAGS) -O0 $(INCDIRS)  -c -o $@ $<\n\n",
          "$(OBJDIR)c.o: c.cpp\n\t$(CC) $(GENERALFLAGS) $(CCFLAGS)  $(INCDIRS)  -c -o $@ $<\n\n",
          "$(OBJDIR)d.o: d.c\n\t$(CC) -Os $(INCDIRS) -c -o $@ $<\n\n"},
         {}},
        {"type lib in lower case archives; LD is never used",
         [](auto&, Project& p) {
             // An archive is not linked, so the library file given here must not reach the end of
             // the target line as it would for an executable.
             p.outputType = "lib";
             p.libraryFiles = {"libm.a"};
         },
         {"$(TARGET):\t$(OBJECT) Makefile.e\n\t$(AR) $(ARFLAGS) $(TARGET) $(OBJECT) \n"
          "\t$(RANLIB) $(TARGET)\n\t\n\n"},
         {"$(LD)", "libm.a\n"}},
        {"another type: no target rule, the user command stays",
         [](auto&, Project& p) {
             // With a type that is neither executable nor library the target rule is left out, but
             // the user command is still written behind its tab.
             p.outputType = "HEXONLY";
             p.userCommand = "echo done";
         },
         {"# ============= Dependency Rule Follow ==============\n\n\techo done\n\n$(BINARY)"},
         {"$(TARGET):"}},
        {"a core outside the table: objcopy gets no file name",
         [](auto&, Project& p) {
             // An assembler source is used because it needs no scan; a C file would need
             // heron-elf-gcc, which cannot be started here.
             p.core = "heron";
             p.sourceFiles = {{"start.S"}};
         },
         {"CORENAME\t=heron\n", "\t$(OBJCOPY) -O binary $(TARGET) \n\n",
          "\t$(OBJCOPY) -O ihex $(TARGET) \n\n\n$(OBJDIR)start.o"},
         {}},
        {"core letter case ignored; kestrel and condor hex keep their blank",
         [](auto&, Project& p) { p.core = "KESTREL"; },
         {"-O binary $(TARGET) -I elf32-kestrel $@\n", "-O ihex $(TARGET)  -I elf32-kestrel $@\n"},
         {}},
        {"executable with libraries, no link script, user command",
         [](auto&, Project& p) {
             // A library appears twice: with its full path as a prerequisite, so that a newer
             // library relinks the target, and as its link name after -l, "x\libz.A" giving -lz.
             // With linkScript empty no "-Xlinker -T" is written.
             p.libraryFiles = {"../m/libm.a", "x\\libz.A"};
             p.libraryDirs = {"../m", "x"};
             p.userCommand = "cp output/t.elf /tmp";
         },
         {"LIBDIRS\t=\\\n\t-L../m\\\n\t-Lx\nLIBFLAGS\t=\\\n\t-lm\\\n\t-lz\n# ====",
          "$(TARGET):\t$(OBJECT) Makefile.e  ../m/libm.a x\\libz.A\n"
          "\t$(CC) -o $(TARGET) $(OBJECT) $(GENERALFLAGS) $(INCDIRS) $(LIBDIRS) $(LIBFLAGS) "
          "$(LDFLAGS) \n\tcp output/t.elf /tmp\n\n"},
         {"-Xlinker -T"}},
        {"every option set",
         [](auto&, Project& p) {
             // Turns options away from their defaults, so that both the words that appear and
             // those that vanish are checked. With arR and arV off and arC untouched, the archiver
             // letters shrink to "-c"; disRelocations alone gives "-r".
             p.debugInfo = p.allWarnings = false;
             p.ansi = p.profiling = p.traditionalCpp = p.unsignedChar = true;
             p.optimisationLevel = 3;
             p.ccCheckNew = p.ccDollarsInIdentifiers = p.ccNoAccessControl = true;
             p.ldNoStartFiles = false;
             p.ldNoDefaultLibs = p.ldNoStdLib = p.ldRelax = true;
             p.arR = p.arV = false;
             p.disAll = p.disSource = p.disAllHeaders = false;
             p.disRelocations = true;
             p.asFlags = "-mfoo";
             p.arFlags = "-x";
             p.disFlags = "-d";
             p.ldFlags = "-Map=m";
             p.ccFlags = "-fno-rtti";
         },
         {"GENERALFLAGS\t=\t -ansi  -pg  -O3  -traditional-cpp  -funsigned-char \n\n"
          "ASFLAGS\t=\t-mfoo\n",
          "CCFLAGS\t=\t-fno-rtti $(CC_DEFINE) -fcheck-new -fdollars-in-identifiers "
          "-fno-access-control\n",
          "LDFLAGS\t=\t-Map=m -nodefaultlibs -nostdlib -Xlinker -relax\nARFLAGS\t=\t-x -c\n"
          "DISFLAGS\t=\t-d -r\n\n\n\n"},
         {}},
        {"archiver and disassembler letters all off",
         [](auto&, Project& p) {
             // With no letter left the dash goes too, since a bare "-" would be passed on as an
             // argument of its own.
             p.arR = p.arC = p.arV = false;
             p.disAll = p.disSource = p.disAllHeaders = p.disRelocations = false;
         },
         {"ARFLAGS\t=\t\nDISFLAGS\t=\t\n\n\n\n"},
         {}},
    };
    for (const auto& c : cases) Check(c);
}

// Library names are checked after the object list has been written, so the text breaks off just
// before INCDIRS. The usable libgood.a in front shows that the message names the entry at fault,
// not simply the first one.
TEST_F(MakefileGenerator, UnusableLibraryStopsAfterTheObjectList) {
    Project p = ExampleProject();
    p.libraryFiles = {"libgood.a", "mylib.a"};
    const std::string golden = BuildGolden("osprey_demo_elf.Makefile.e");
    const MakefileText made = ComposeMakefile(p);
    EXPECT_EQ(made.text, golden.substr(0, golden.find("INCDIRS")));
    EXPECT_EQ(made.failureMessage, "mylib.a is incorrect library file name");
}

TEST_F(MakefileGenerator, FirstFailingScanInListOrderEndsTheFile) {
    Project p = ExampleProject();
    // Several files fail; later ones may well finish first, yet the first
    // in the list is the one reported and the rules stop right before it.
    p.sourceFiles.clear();
    for (int i = 0; i < 8; ++i) {
        const std::string name = "f" + std::to_string(i) + ".c";
        // Each missing header carries the number of its file, so the message reveals which scan it
        // came from.
        const bool fails = i == 3 || i == 5;
        Write(name, fails ? "#include \"gone" + std::to_string(i) + ".h\"\n" : "int x;\n");
        p.sourceFiles.push_back({name});
    }
    // The list is now f0, f1, start.S, f2, f3 and so on. The rule of start.S must therefore be
    // present, and f2 is the last rule before the failure at f3.
    p.sourceFiles.insert(p.sourceFiles.begin() + 2, {"start.S"});
    const MakefileText made = ComposeMakefile(p);

    EXPECT_TRUE(made.failureMessage.starts_with("f3.c : Failed to depency process \n"))
        << made.failureMessage;
    EXPECT_NE(made.failureMessage.find("gone3.h"), std::string::npos) << made.failureMessage;
    EXPECT_EQ(made.failureMessage.find("gone5.h"), std::string::npos) << made.failureMessage;
    EXPECT_TRUE(
        made.text.ends_with("$(OBJDIR)f2.o: f2.c\n"
                            "\t$(CC) $(GENERALFLAGS) $(CFLAGS)  $(INCDIRS) -c -o $@ $<\n\n"))
        << made.text;
    EXPECT_NE(made.text.find("$(OBJDIR)start.o : start.S\n"), std::string::npos);
    // The scan of f4 has nothing to fail on, yet its rule is left out because it stands behind f3
    // in the list.
    EXPECT_EQ(made.text.find("$(OBJDIR)f4.o:"), std::string::npos);
    ExpectNoScratchFiles();
}

// A Makefile that cannot be made whole is not written at all: make must
// never run on a file that stops half way, and the next save tries again.
TEST_F(MakefileGenerator, FailedGenerationKeepsThePreviousMakefileAndTheProjectModified) {
    struct Case {
        const char* what;
        std::function<void(MakefileGenerator&, Project&)> change;
        std::string messageStart;
        // Tells a compiler that rejected a source from a project that could not be turned into a
        // Makefile at all; of these cases only the failing scan differs from the default.
        MakefileResult result = MakefileResult::NotMade;
    };
    const Case cases[] = {
        {"unusable library", [](auto&, Project& p) { p.libraryFiles = {"mylib.a"}; },
         "mylib.a is incorrect library file name"},
        {"failing scan", [](auto& f, Project&) { f.Write("main.c", "#include \"gone.h\"\n"); },
         "main.c : Failed to depency process \n", MakefileResult::ScanFailed},
        {"two sources of one base name",
         [](auto& f, Project& p) {
             // Object files are named by base name alone, so both sources would land on obj/a.o
             // and one would overwrite the other.
             f.Write("src/a.c", "int a;\n");
             f.Write("lib/a.c", "int b;\n");
             p.sourceFiles = {{"src/a.c"}, {"lib/a.c"}};
         },
         "src/a.c and lib/a.c would both be compiled to obj/a.o.\nRename one of them."},
    };
    for (const auto& c : cases) {
        // The cases share one fixture, so messages of the case before would spoil the count
        // checked below.
        messages_->Clear();
        Project p = ExampleProject();
        c.change(*this, p);
        // Stands in for the result of an earlier good run; finding it unchanged afterwards shows
        // that not even a partial text was written.
        Write("Makefile.e", "previous\n");
        InstallMakefileGenerator();
        EXPECT_TRUE(p.ProjectSave()) << c.what;
        EXPECT_EQ(Read("Makefile.e"), "previous\n") << c.what;
        ASSERT_EQ(messages_->Messages().size(), 1u) << c.what;
        EXPECT_TRUE(messages_->Messages()[0].starts_with(c.messageStart))
            << c.what << ": " << messages_->Messages()[0];
        EXPECT_TRUE(p.ProjectModified) << c.what;
        // Run directly to see the result code, which ProjectSave does not pass on. It comes after
        // the message checks, so whatever it reports cannot disturb the count.
        EXPECT_EQ(GenerateMakefile(p), c.result) << c.what;
        ExpectNoScratchFiles();
    }
}

// When the compiler cannot be started there is no output of its own to show, so the message
// carries the program name and the system's reason in the place where gcc's errors would stand.
TEST_F(MakefileGenerator, CompilerThatCannotStartIsReportedWithTheReason) {
    Project p = ExampleProject();
    p.core = "heron";
    SaveAndReadMakefile(p);
    EXPECT_EQ(messages_->Messages(),
              std::vector<std::string>{"main.c : Failed to depency process \n"
                                       "heron-elf-gcc: No such file or directory\n"});
    EXPECT_TRUE(p.ProjectModified);
}

TEST_F(MakefileGenerator, CoreNamingAPathRunsNothing) {
    Project p = ExampleProject();
    p.core = "./tools/evil";
    // A working script at the very path the core would lead to. Had it run, the file "ran" would
    // exist and its output would pass for a valid dependency line.
    Write("tools/evil-elf-gcc", "#!/bin/sh\ntouch ran\necho 'main.o: main.c'\n");
    // Made executable so that a refusal cannot be put down to missing permission.
    fs::permissions(dir_ / "tools/evil-elf-gcc", fs::perms::owner_all);
    SaveAndReadMakefile(p);
    EXPECT_FALSE(fs::exists(dir_ / "ran"));
    EXPECT_EQ(
        messages_->Messages(),
        std::vector<std::string>{"./tools/evil : a core name in the Makefile must not hold \"/\""});
    // The scan on its own refuses it too.
    const auto scan = RunDependencyScan(
        MakeDependencyScanCommand(p, p.sourceFiles[0], SourceLanguage::C), p.directory);
    // The name check stops a save before any scan, so this calls the scan directly. The refusal
    // comes back like the result of a finished run, as an exit code and an error text.
    EXPECT_EQ(scan.exitCode, 99);
    EXPECT_EQ(scan.errors, "./tools/evil-elf-gcc: not a program name on the search path\n");
    EXPECT_FALSE(fs::exists(dir_ / "ran"));
}

// A Makefile name must be a plain file name. The empty name is refused like the others and its
// message then starts with the blank, " : invalid Makefile name". The project itself is still
// saved, but stays marked as modified.
TEST_F(MakefileGenerator, MakefileNameOutsideTheProjectFolderIsNotWritten) {
    for (const std::string name : {"../Makefile.e", "sub/Makefile.e", "/tmp/x", "", ".."}) {
        messages_->Clear();
        Project p = ExampleProject();
        p.makefileName = name;
        InstallMakefileGenerator();
        EXPECT_TRUE(p.ProjectSave()) << name;
        EXPECT_FALSE(fs::exists(dir_.path().parent_path() / "Makefile.e")) << name;
        EXPECT_FALSE(fs::exists(dir_ / "sub/Makefile.e")) << name;
        EXPECT_EQ(messages_->Messages(),
                  std::vector<std::string>{name + " : invalid Makefile name"});
        EXPECT_TRUE(p.ProjectModified) << name;
    }
}

TEST_F(MakefileGenerator, LinkedMakefileIsReplacedNotFollowed) {
    // A second scratch folder, so that the link leads out of the project.
    test::TempDir elsewhere;
    test::WriteFileBytes(elsewhere / "victim", "keep\n");
    fs::create_symlink(elsewhere / "victim", dir_ / "Makefile.e");
    Project p = ExampleProject();
    EXPECT_EQ(SaveAndReadMakefile(p), BuildGolden("osprey_demo_elf.Makefile.e"));
    // Writing through the link would have changed this file and left the link in place; the new
    // Makefile takes the place of the link itself.
    EXPECT_EQ(test::ReadFileBytes(elsewhere / "victim"), "keep\n");
    EXPECT_FALSE(fs::is_symlink(dir_ / "Makefile.e"));
}

// The Makefile is a prerequisite of its own target, so a changed one rebuilds the target. That
// works only if the rule carries the name the file really has.
TEST_F(MakefileGenerator, OtherMakefileNameIsUsedInTheTargetRule) {
    Project p = ExampleProject();
    p.makefileName = "demo.mk";
    const std::string made = SaveAndReadMakefile(p);
    EXPECT_NE(made.find("$(TARGET):\t$(OBJECT) demo.mk link.ld\n"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir_ / "Makefile.e"));
}

}  // namespace
}  // namespace corvane
