// The .epj text: the writer byte for byte, the reader's rules, round trips.
#include <gtest/gtest.h>

#include <functional>

#include "project/project_file_format.h"
#include "project/text_lines.h"
#include "project_test_support.h"

namespace corvane {
namespace {

using test::Golden;

// Has to stay in step with demo.epj, which several tests compare byte for byte; a change here
// needs the same change in that file.
Project DemoProject() {
    Project p;
    p.core = "osprey";
    p.target = "demo.elf";
    p.sourceFiles.push_back({"main.c", true, ""});
    return p;
}

// Every field away from its default, with lists and breakpoints.
Project FullProject() {
    // A field that the writer or the reader forgets comes back as its default, so only a value
    // other than the default exposes the loss. A field added to Project has to be set here as well
    // to be covered.
    Project p;
    p.outputType = "LIB";
    p.executable = false;
    p.core = "condor";
    p.target = "libx.a";
    p.debugInfo = false;
    p.allWarnings = false;
    p.profiling = true;
    p.optimisationLevel = 3;
    p.ansi = p.traditionalCpp = p.unsignedChar = true;
    p.asFlags = "--gstabs";
    p.cFlags = "-std=c99 -fno-common";
    p.cDefines = "A=1,B";
    p.ccFlags = "-fno-rtti";
    p.ccNoAccessControl = p.ccDollarsInIdentifiers = p.ccCheckNew = true;
    p.ccDefines = "CPP=2";
    p.ldFlags = "-Map=x.map";
    p.ldNoStartFiles = false;
    p.ldNoDefaultLibs = p.ldNoStdLib = p.ldRelax = true;
    p.arFlags = "s";
    p.arR = p.arC = p.arV = false;
    p.disFlags = "-l";
    p.disAll = p.disSource = p.disAllHeaders = false;
    p.disRelocations = true;
    p.userCommand = "cp output/libx.a ../lib/";
    p.linkScript = "link.ld";
    // The empty element in the middle checks that a list entry without text is not dropped.
    p.includeDirs = {"inc", "", "../common"};
    p.libraryDirs = {"lib"};
    p.objectDir = "o/";
    p.outputDir = "out/";
    p.makefileName = "build.mk";
    p.makefileOptions = "-j2 V=1";
    p.authorVersion = "2.3";
    p.authorName = "Ann";
    p.description = "A = B; all";
    p.sourceFiles = {{"src/main.c", false, "-O0"}, {"start.S", true, ""}};
    p.headerFiles = {"inc/board.h"};
    p.libraryFiles = {"lib/libm.a", "libc.a"};
    p.otherFiles = {"readme.txt"};
    // The two breakpoints of src/main.c are added with one of start.S between them, so the text
    // shows whether the writer groups them by file.
    p.breakpoints.Add("src/main.c", "12", BreakpointKind::Software);
    p.breakpoints.Add("start.S", "3", BreakpointKind::Hardware);
    p.breakpoints.Add("src/main.c", "40", BreakpointKind::Hardware);
    // In memory the script's lines are joined with CR LF and the last has no line end; the empty
    // line between them has to survive.
    p.debuggerScript = "target remote :1234\r\n\r\nload";
    return p;
}

// Starts from a default Project, so a field the text does not mention keeps its default. Tests use
// this to tell an ignored line from one that was read.
Project Read(const std::string& text) {
    Project p;
    ReadProjectText(text, p);
    return p;
}

TEST(ProjectFile, WritesTheDemoProjectByteForByte) {
    EXPECT_EQ(WriteProjectText(DemoProject()), Golden("demo.epj"));
}

TEST(ProjectFile, ReadsTheDemoProjectBackEqual) {
    Project read = Read(Golden("demo.epj"));
    EXPECT_EQ(read, DemoProject());
    EXPECT_EQ(WriteProjectText(read), Golden("demo.epj"));
}

TEST(ProjectFile, EveryFieldSurvivesARoundTrip) {
    const Project full = FullProject();
    std::string text = WriteProjectText(full);
    // Both directions are needed: equal projects show that no value is lost, and equal text shows
    // that writing is stable once a file has been read.
    Project read = Read(text);
    EXPECT_EQ(read, full);
    EXPECT_EQ(WriteProjectText(read), text);
}

TEST(ProjectFile, WritesListsBreakpointsAndScriptInTheirPlaces) {
    std::string text = WriteProjectText(FullProject());
    EXPECT_NE(text.find("\nOPT_LEVEL=3\n"), std::string::npos);
    EXPECT_NE(text.find("\nDIS_RELOC=true\nDIS_ALLHEADER=false\n"), std::string::npos);
    EXPECT_NE(text.find("\nIncDir=inc;;../common;\nLibDir=lib;\n"), std::string::npos);
    // UseDefautOptions is the key as the format spells it and must stay so, or existing files lose
    // the setting. Breakpoints come out grouped by file, software ones as a bare line number and
    // hardware ones with ",H". The script follows with its CR LF kept and a final LF added.
    EXPECT_NE(text.find("\n[SourceFile]\nName=src/main.c\nUseDefautOptions=false\nFLAGS=-O0\n"
                        "[SourceFile]\nName=start.S\nUseDefautOptions=true\nFLAGS=\n\n"
                        "[HeaderFile]\nName=inc/board.h\n\n"
                        "[LibraryFile]\nName=lib/libm.a\n[LibraryFile]\nName=libc.a\n\n"
                        "[EtcFile]\nName=readme.txt\n\n"
                        "[Breakpoint]\nsrc/main.c=12\nsrc/main.c=40,H\nstart.S=3,H\n"
                        "[Debug2]\ntarget remote :1234\r\n\r\nload\n"),
              std::string::npos)
        << text;
}

TEST(ProjectFile, NoBreakpointSectionWithoutBreakpoints) {
    // Adding and then removing a breakpoint must leave nothing behind, not even an empty section,
    // so the text equals that of a project that never had one.
    Project p = DemoProject();
    p.breakpoints.Add("main.c", "5", BreakpointKind::Software);
    p.breakpoints.Remove("main.c", "5");
    EXPECT_EQ(WriteProjectText(p), Golden("demo.epj"));
}

// The least text that puts the reader in the [Project] section; cases add their own lines to it.
const std::string kHead = "//c\n[Project]\n";

struct ReadCase {
    const char* what;
    std::string text;
    std::function<void(const Project&)> check;
};

TEST(ProjectFile, ReaderRules) {
    const ReadCase cases[] = {
        {"only the comment lines give all defaults",
         "//This is Project file for Corvane.\n// WARNING: x\n//\t\tOrrinex. w\n",
         [](const Project& p) { EXPECT_EQ(p, Project{}); }},
        {"IncDir a;;b keeps the empty element", kHead + "IncDir=a;;b\n",
         [](const Project& p) {
             // Two separators in a row enclose an empty element, so "a;;b" gives three entries.
             EXPECT_EQ(p.includeDirs, (std::vector<std::string>{"a", "", "b"}));
         }},
        {"IncDir a;b without a final ;", kHead + "IncDir=a;b\nLibDir=x;\n",
         [](const Project& p) {
             // A final ";" ends the last element and does not start another: "a;b" gives two
             // entries and "x;" gives one.
             EXPECT_EQ(p.includeDirs, (std::vector<std::string>{"a", "b"}));
             EXPECT_EQ(p.libraryDirs, (std::vector<std::string>{"x"}));
         }},
        {"an empty IncDir is an empty list", kHead + "IncDir=\n",
         [](const Project& p) { EXPECT_TRUE(p.includeDirs.empty()); }},
        {"project bools ignore case", kHead + "DEBUG=FALSE\nWALL=TRUE\nPROFILE=True\nANSI=yes\n",
         [](const Project& p) {
             // Only the word true counts, in whatever case, so "yes" reads as false.
             EXPECT_FALSE(p.debugInfo);
             EXPECT_TRUE(p.allWarnings);
             EXPECT_TRUE(p.profiling);
             EXPECT_FALSE(p.ansi);
         }},
        {"UseDefautOptions is true only as 'true'",
         "[SourceFile]\nName=a.c\nUseDefautOptions=TRUE\nFLAGS=\n"
         "[SourceFile]\nName=b.c\nUseDefautOptions=true\nFLAGS=-x\n"
         "[SourceFile]\nName=c.c\nUseDefaultOptions=false\nFLAGS=\n",
         [](const Project& p) {
             // Unlike the project's own flags, this value is compared with its case, so TRUE gives
             // false. The third entry spells the key UseDefaultOptions, which the reader does not
             // know, so its "false" is ignored and the default true stays.
             EXPECT_EQ(p.sourceFiles,
                       (std::vector<SourceFileEntry>{
                           {"a.c", false, ""}, {"b.c", true, "-x"}, {"c.c", true, ""}}));
         }},
        {"values keep further '='", kHead + "C_DEFINE=A=1,B\nUSER_CMD=make X=1\n",
         [](const Project& p) {
             // A line is split at its first "=" only: "C_DEFINE=A=1,B" has the value "A=1,B".
             EXPECT_EQ(p.cDefines, "A=1,B");
             EXPECT_EQ(p.userCommand, "make X=1");
         }},
        {"OPT_LEVEL reads leading digits", kHead + "OPT_LEVEL=2\n",
         [](const Project& p) { EXPECT_EQ(p.optimisationLevel, 2); }},
        {"OPT_LEVEL that is no number is 0", kHead + "OPT_LEVEL=s\n",
         [](const Project& p) { EXPECT_EQ(p.optimisationLevel, 0); }},
        {"a source file without FLAGS is not added",
         "[SourceFile]\nName=lost.c\nUseDefautOptions=true\n[SourceFile]\nName=kept.c\nFLAGS=\n",
         [](const Project& p) {
             // The FLAGS line is what adds the entry. lost.c has none before the next section
             // starts, so it is dropped, while kept.c is added with UseDefautOptions at its
             // default of true.
             EXPECT_EQ(p.sourceFiles, (std::vector<SourceFileEntry>{{"kept.c", true, ""}}));
         }},
        {"breakpoints with ,h are hardware", "[Breakpoint]\nmain.c=12\nmain.c=40,h\nutil.c=7,x\n",
         [](const Project& p) {
             // The suffix is accepted in lower case too, although the writer puts ",H". An unknown
             // suffix such as ",x" is cut off and the breakpoint is kept as a software one.
             BreakpointList expected;
             expected.Add("main.c", "12", BreakpointKind::Software);
             expected.Add("main.c", "40", BreakpointKind::Hardware);
             expected.Add("util.c", "7", BreakpointKind::Software);
             EXPECT_EQ(p.breakpoints, expected);
         }},
        {"a three-line debugger script", "[Debug2]\na\n\nb\n",
         [](const Project& p) { EXPECT_EQ(p.debuggerScript, "a\r\n\r\nb"); }},
        {"Debug2 takes any line but comments", "[Debug2]\n[Foo]\nx=1\nnoequals\n  // gone\n",
         [](const Project& p) { EXPECT_EQ(p.debuggerScript, "[Foo]\r\nx=1\r\nnoequals"); }},
        {"Debug is ignored", "[Debug]\nDEBUG=false\nsomething\n",
         [](const Project& p) { EXPECT_EQ(p, Project{}); }},
        {"Type lib makes a library project", kHead + "Type=lib\n",
         [](const Project& p) {
             // The type is compared without regard to case but stored as it was typed. executable
             // is derived from it while reading.
             EXPECT_EQ(p.outputType, "lib");
             EXPECT_FALSE(p.executable);
         }},
        {"another Type stays executable", kHead + "Type=HEX\n",
         [](const Project& p) {
             EXPECT_EQ(p.outputType, "HEX");
             EXPECT_TRUE(p.executable);
         }},
        {"keys and sections are case-sensitive and start in column one",
         "[project]\nDEBUG=false\n[Project]\ndebug=false\n WALL=false\nWALL =false\n",
         [](const Project& p) {
             // No line here takes effect: "[project]" opens no section, so the first DEBUG is
             // ignored, and a lower-case key or a space before or after the key keeps it from
             // matching. Section headers, by contrast, may be indented, as a later case shows.
             EXPECT_TRUE(p.debugInfo);
             EXPECT_TRUE(p.allWarnings);
         }},
        {"an unknown section keeps the current one", kHead + "[Foo]\nWALL=false\n",
         [](const Project& p) { EXPECT_FALSE(p.allWarnings); }},
        {"lines before the first section are ignored", "Core=x\n[Project]\nTarget=t\n",
         [](const Project& p) {
             EXPECT_EQ(p.core, "");
             EXPECT_EQ(p.target, "t");
         }},
        {"indented comments and headers", "  [Project]\n   //Core=x\nCore=y\n",
         [](const Project& p) { EXPECT_EQ(p.core, "y"); }},
        {"CR LF line ends", "[Project]\r\nCore=kestrel\r\n[HeaderFile]\r\nName=a.h\r\n",
         [](const Project& p) {
             // With the CR left on, neither the section headers nor these values would match.
             EXPECT_EQ(p.core, "kestrel");
             EXPECT_EQ(p.headerFiles, (std::vector<std::string>{"a.h"}));
         }},
        {"makefile, author and file sections",
         "[Makefile]\nName=m.mk\nOptions=-k\n[Author]\nVersion=9\nName=N\nDescription=D\n"
         "[LibraryFile]\nName=libz.a\n[EtcFile]\nName=x.txt\nOther=y\n",
         [](const Project& p) {
             // Several sections share the key Name, so the current section decides which field it
             // fills. "Other" is no key of [EtcFile] and adds nothing.
             EXPECT_EQ(p.makefileName, "m.mk");
             EXPECT_EQ(p.makefileOptions, "-k");
             EXPECT_EQ(p.authorVersion, "9");
             EXPECT_EQ(p.authorName, "N");
             EXPECT_EQ(p.description, "D");
             EXPECT_EQ(p.libraryFiles, (std::vector<std::string>{"libz.a"}));
             EXPECT_EQ(p.otherFiles, (std::vector<std::string>{"x.txt"}));
         }},
        {"a line far beyond a kilobyte is read whole",
         kHead + "C_FLAGS=" + std::string(3000, 'x') + "\nCore=c\n",
         [](const Project& p) {
             // The key after the long line must be read as well, which fails if the rest of that
             // line is taken for lines of its own.
             EXPECT_EQ(p.cFlags, std::string(3000, 'x'));
             EXPECT_EQ(p.core, "c");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.check(Read(c.text));
    }
}

TEST(ProjectFile, WriterShapesOfEdgeValues) {
    Project p = Read(kHead + "IncDir=a;;b\n");
    // The writer ends each element with ";", also the last, so "a;;b" becomes "a;;b;" and still
    // reads back as the same three entries.
    EXPECT_NE(WriteProjectText(p).find("\nIncDir=a;;b;\n"), std::string::npos);

    // One character only: a level of 10 cannot be stored and reads back as 0.
    p.optimisationLevel = 10;
    // The character written is '0' plus the level: 48 + 10 = 58, which is ":". That is no digit,
    // so the reader gives 0.
    std::string text = WriteProjectText(p);
    EXPECT_NE(text.find("\nOPT_LEVEL=:\n"), std::string::npos);
    EXPECT_EQ(Read(text).optimisationLevel, 0);
}

TEST(ProjectFile, DetectsTheOldFormatByItsFirstCharacter) {
    // Leading spaces are skipped but a tab is not, and a "#" on a later line does not count.
    EXPECT_TRUE(IsOldProjectFormat("#x"));
    EXPECT_TRUE(IsOldProjectFormat("   #x"));
    EXPECT_FALSE(IsOldProjectFormat("\t#x"));
    EXPECT_FALSE(IsOldProjectFormat("//x\n#"));
    EXPECT_FALSE(IsOldProjectFormat(""));
}

TEST(ProjectFile, OnlyAFileWithTheHeaderAndAProjectSectionIsAProjectFile) {
    const std::string demo = Golden("demo.epj");
    // The cases below need the first line exactly as the writer puts it, with nothing before it,
    // and then a [Project] line somewhere after it.
    const std::string head = std::string(kProjectFileFirstLine) + "\n";
    struct Case {
        const char* what;
        std::string bytes;
        bool isProject;
    };
    const Case cases[] = {
        {"as written", demo, true},
        {"CR LF line ends", test::WithLineEnds(demo, "\r\n"), true},
        {"CR line ends", test::WithLineEnds(demo, "\r"), true},
        {"the shortest", head + "[Project]", true},
        {"an indented section", head + "  [Project]\n", true},
        {"no header", demo.substr(demo.find("[Project]")), false},
        {"the header on the second line", "\n" + demo, false},
        {"the header without a [Project] section", head + "[Makefile]\nName=m\n", false},
        {"a [Project] line that is not one", head + "[Project] \n[project]\n", false},
        {"UTF-16", test::Utf16Le(demo), false},
        {"a NUL byte", demo + std::string(1, '\0'), false},
        {"CR line ends with one LF among them", test::WithLineEnds(demo, "\r") + "\n", false},
        {"empty", "", false},
    };
    // The mixed case fails because a lone CR ends a line only in text without a single LF. One LF
    // at the end turns the whole file into one line, which is not the header.
    for (const auto& c : cases) EXPECT_EQ(IsProjectFileText(c.bytes), c.isProject) << c.what;
}

TEST(ProjectFile, OtherLineEndsReadLikeLineFeeds) {
    Project full = FullProject();
    const std::string text = WriteProjectText(full);
    for (const char* ends : {"\r\n", "\r"}) {
        SCOPED_TRACE(testing::PrintToString(ends));
        Project read;
        ReadProjectText(test::WithLineEnds(text, ends), read);
        // Compares the text written again, so a CR left in any value shows up as a difference.
        EXPECT_EQ(WriteProjectText(read), text);
    }
}

TEST(TextLines, LinesOfAnyLength) {
    struct Case {
        std::string bytes;
        std::vector<size_t> lengths;
    };
    // The lengths around 1023 check that a line is not split near a kilobyte. With an LF present,
    // only one CR directly before it is removed: "a\rb\r\r\n" is one line of 4 characters. Without
    // an LF each CR ends a line, so "a\r\rb" gives 1, 0 and 1. Empty text has no lines, while "\n"
    // has one empty line.
    const Case cases[] = {
        {std::string(1022, 'a') + "\nb", {1022, 1}},
        {std::string(1023, 'a') + "\nb", {1023, 1}},
        {std::string(1023, 'a') + "\r\n" + std::string(1024, 'b') + "\n", {1023, 1024}},
        {std::string(5000, 'a'), {5000}},
        {"a\rb\r\r\n", {4}},
        {"a\r\n\r\nb\r", {1, 0, 2}},
        {"", {}},
        {"\n", {0}},
        {"a\rbc\r", {1, 2}},
        {"a\r\rb", {1, 0, 1}},
    };
    for (const auto& c : cases) {
        std::vector<size_t> lengths;
        for (const auto& line : ReadTextLines(c.bytes)) lengths.push_back(line.size());
        // Shows the size of the input on failure, because some of the inputs are thousands of
        // characters long.
        EXPECT_EQ(lengths, c.lengths) << c.bytes.size();
    }
}

}  // namespace
}  // namespace corvane
