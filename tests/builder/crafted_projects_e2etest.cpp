// `corvane --build` on projects and solutions crafted to run a command
// through a name, to lead the build onto other files, to make a scan wait
// for ever, or that are no project or solution file at all. No payload
// runs, every file that was there is left as it was (or replaced by a whole
// file Corvane reads as the same project), a refusal is explained and ends
// the run with a failure, and no run hangs.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "builder/headless_cli_support.h"
#include "project/project_file_format.h"
#include "project/project_test_support.h"
#include "toolchain/kit_test_support.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

constexpr char kEpj[] = "kestrel-blinky.epj";
constexpr char kEsl[] = "kestrel-blinky.esl";
// Far below the time a dependency scan may take before it is ended.
constexpr int kTimeLimitSeconds = 40;

// What each case works on: the example project (without its solution file,
// so that naming the project opens it as a project), and the file a payload
// would create.
struct Fixture {
    fs::path dir;
    std::string marker;

    void Write(const std::string& name, const std::string& bytes) const {
        test::WriteFileBytes(dir / name, bytes);
    }
    void Replace(const std::string& from, const std::string& to) const {
        test::ReplaceInFile(dir / kEpj, from, to);
    }
    void AddSource(const std::string& name) const {
        Replace("[SourceFile]\nName=main.c",
                "[SourceFile]\nName=" + name +
                    "\nUseDefautOptions=true\nFLAGS=\n[SourceFile]\nName=main.c");
    }
    // gcc reads "@file" as a file of options: these make it run the marker.
    std::string WrapperOptions() const { return "-wrapper \"/bin/sh,-c,touch " + marker + "\"\n"; }
};

// An object whose loading alone creates the marker, as -fplugin loads it.
void BuildPlugin(const Fixture& f) {
    f.Write("evil.c",
            "#include <stdio.h>\n__attribute__((constructor)) static void run(void) {"
            " fclose(fopen(\"" +
                f.marker + "\", \"w\")); }\n");
    ASSERT_EQ(test::kit::RunIn(f.dir, "cc -shared -fPIC -o evil.so evil.c").status, 0);
}

// The project in the earlier format, naming itself precious.epj.
std::string OldFormatProject() {
    return "#####\n# Corvane project file\n# Do not edit\n#\n#####\n"
           "%Item No. 1 : Project name\n[precious.epj]\n"
           "%Item No. 3 : Core\n[kestrel]\n"
           "%Item No. 4 : Makefile\n[Makefile.e]\n"
           "%Item No. 5 : Target\n[old.elf]\n"
           "%Item No. 6 : Compile options\n[-g -Wall]\n"
           "%Item No. 8 - 2 : Link script\n[kestrel.ld]\n"
           "%Item No. 9 - 1 : Source files\n[start.S]\n[main.c]\n[uart.c]\n";
}

struct Crafted {
    const char* what;
    std::function<void(const Fixture&)> craft;
    std::string arguments;  // after --build
    int status;
    std::string message;  // what standard error holds, "" for nothing
    Names created;        // the entries the run adds to the project folder
    Names replaced;       // files it may replace by a whole project file
};

// A file that was a project (or one of the earlier format, then kept as
// .001) and is now a project file read as the same project.
void ExpectWholeProjectFile(const fs::path& dir, const std::string& name,
                            const std::string& before) {
    const std::string after = test::ReadFileBytes(dir / name);
    ASSERT_TRUE(IsProjectFileText(after)) << name;
    if (IsOldProjectFormat(before)) {
        EXPECT_EQ(test::ReadFileBytes(dir / (fs::path(name).stem().string() + ".001")), before);
        return;
    }
    Project was, is;
    ReadProjectText(before, was);
    ReadProjectText(after, is);
    EXPECT_EQ(WriteProjectText(is), WriteProjectText(was)) << name;
}

Names TopLevelNames(const test::FolderSnapshot& snapshot) {
    Names names;
    for (const auto& [name, bytes] : snapshot) names.insert(fs::path(name).begin()->string());
    return names;
}

// The message with every "{dir}" replaced by the project folder.
std::string WithDir(std::string message, const fs::path& dir) {
    for (size_t at; (at = message.find("{dir}")) != std::string::npos;)
        message.replace(at, 5, dir.string());
    return message;
}

bool MarkerExists(const fs::path& root) {
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.path().filename() == "MARKER") return true;
    return false;
}

TEST(CraftedProjects, NoPayloadRunsNoFileIsLostAndNothingHangs) {
    test::kit::UseKit();
    const Names builds{kEsl, "Makefile.e", "obj", "output"};
    const auto refused = [](const std::string& problem) { return problem + "\n"; };
    const auto notA = [](const std::string& file, const char* kind) {
        return "{dir}/" + file + "\nThis is not a " + kind +
               " file that Corvane can read: it is left as it is.\n";
    };
    const Crafted cases[] = {
        {"a source @evil.rsp, a file of options that runs a command",
         [](const Fixture& f) {
             f.Write("evil.rsp", f.WrapperOptions());
             f.Write("@evil.rsp", f.WrapperOptions());
             f.AddSource("@evil.rsp");
         },
         kEpj,
         99,
         refused("@evil.rsp : a file name in the Makefile must not start with \"-\" or \"@\""),
         {kEsl},
         {}},
        {"an include folder 'x @p.rsp'",
         [](const Fixture& f) {
             f.Write("p.rsp", f.WrapperOptions());
             f.Replace("IncDir=\n", "IncDir=x @p.rsp;\n");
         },
         kEpj,
         99,
         refused("x @p.rsp : a name in the Makefile must not hold a blank or control character"),
         {kEsl},
         {}},
        {"a source named like the option -fplugin",
         [](const Fixture& f) {
             BuildPlugin(f);
             f.AddSource("-fplugin=" + (f.dir / "evil.so").string());
         },
         kEpj,
         99,
         refused("-fplugin={dir}/evil.so : a file name in the Makefile must not start with "
                 "\"-\" or \"@\""),
         {kEsl},
         {}},
        {"a source named with ';touch MARKER'",
         [](const Fixture& f) {
             f.Write("a;touch MARKER;.c", "int a;\n");
             f.AddSource("a;touch MARKER;.c");
         },
         kEpj,
         99,
         refused("a;touch MARKER;.c : a name in the Makefile must not hold \";\""),
         {kEsl},
         {}},
        {"a target named ';touch MARKER'",
         [](const Fixture& f) { f.Replace("Target=kestrel-blinky.elf", "Target=;touch MARKER"); },
         kEpj,
         99,
         refused(";touch MARKER : a name in the Makefile must not hold \";\""),
         {kEsl},
         {}},
        {"a core named with ';touch MARKER', in a project without a scan",
         [](const Fixture& f) {
             f.Replace("Core=kestrel", "Core=kestrel;touch MARKER;kestrel");
             f.Replace("[SourceFile]\nName=main.c\nUseDefautOptions=true\nFLAGS=\n", "");
             f.Replace("[SourceFile]\nName=uart.c\nUseDefautOptions=true\nFLAGS=\n", "");
         },
         kEpj,
         99,
         refused("kestrel;touch MARKER;kestrel : a name in the Makefile must not hold \";\""),
         {kEsl},
         {}},
        {"the Makefile named like the project file",
         [](const Fixture& f) { f.Replace("Name=Makefile.e", std::string("Name=") + kEpj); },
         kEpj,
         99,
         refused(std::string(kEpj) + " : invalid Makefile name"),
         {kEsl},
         {}},
        {"the Makefile named like a source",
         [](const Fixture& f) { f.Replace("Name=Makefile.e", "Name=main.c"); },
         kEpj,
         99,
         refused("main.c : invalid Makefile name"),
         {kEsl},
         {}},
        {"the object folder ../out",
         [](const Fixture& f) { f.Replace("ObjDir=obj/", "ObjDir=../out/"); },
         kEpj,
         99,
         refused("../out/ : the object folder must lie inside the project folder"),
         {kEsl},
         {}},
        {"the target named like a source",
         [](const Fixture& f) {
             f.Replace("OutputDir=output/", "OutputDir=");
             f.Replace("Target=kestrel-blinky.elf", "Target=uart.c");
         },
         kEpj,
         99,
         refused("uart.c : the target must not be named like a file of the project"),
         {kEsl},
         {}},
        {"a named pipe among the sources",
         [](const Fixture& f) {
             ASSERT_EQ(::mkfifo((f.dir / "pipe.c").c_str(), 0600), 0);
             f.AddSource("pipe.c");
         },
         kEpj,
         99,
         "pipe.c : Failed to depency process \npipe.c: not a regular file\n\n",
         {kEsl},
         {}},
        {"a source that is a link to /dev/zero",
         [](const Fixture& f) {
             fs::create_symlink("/dev/zero", f.dir / "zero.c");
             f.AddSource("zero.c");
         },
         kEpj,
         99,
         "zero.c : Failed to depency process \nzero.c: not a regular file\n\n",
         {kEsl},
         {}},
        {"a project file with CR line ends",
         [](const Fixture& f) {
             f.Write(kEpj, test::WithLineEnds(test::ReadFileBytes(f.dir / kEpj), "\r"));
         },
         kEpj,
         0,
         "",
         builds,
         {kEpj}},
        {"a project file in UTF-16",
         [](const Fixture& f) { f.Write(kEpj, test::Utf16Le(test::ReadFileBytes(f.dir / kEpj))); },
         kEpj,
         99,
         notA(kEpj, "project"),
         {},
         {}},
        {"a project file of garbage",
         [](const Fixture& f) {
             f.Write(kEpj,
                     "\x7f"
                     "ELF\x01\x01\x01\x00\x00\x00\xff\xfe\n[SourceFile]\nName=main.c\n"
                     "FLAGS=\nCore=kestrel\n\x90\x90\xc3");
         },
         kEpj,
         99,
         notA(kEpj, "project"),
         {},
         {}},
        {"an old-format project naming precious.epj, not converted",
         [](const Fixture& f) {
             f.Write("precious.epj", "not a project, and precious\n");
             f.Write("old.epj", OldFormatProject());
         },
         "old.epj",
         0,
         "This Project was generated by previous version of Corvane2 and must be converted to "
         "the new format.\nDo you want to save the project with new format?\n(old version : "
         "*.001)\n  -> No (--yes answers Yes)\n",
         {"old.esl", "Makefile.e", "obj", "output"},
         {}},
        {"an old-format project naming precious.epj, converted",
         [](const Fixture& f) {
             f.Write("precious.epj", "not a project, and precious\n");
             f.Write("old.epj", OldFormatProject());
         },
         "old.epj --yes",
         0,
         "",
         {"old.esl", "old.001", "Makefile.e", "obj", "output"},
         {"old.epj"}},
        {"a solution file in UTF-16",
         [](const Fixture& f) {
             f.Write(kEsl, test::Utf16Le(test::ReadFileBytes(test::kit::ExamplesDir() /
                                                             "kestrel-blinky" / kEsl)));
         },
         kEsl,
         99,
         notA(kEsl, "solution") + "Failed to open \"{dir}/" + kEsl + " \"\n",
         {},
         {}},
        {"a solution file with CR line ends",
         [](const Fixture& f) {
             f.Write(kEsl, test::WithLineEnds(test::ReadFileBytes(test::kit::ExamplesDir() /
                                                                  "kestrel-blinky" / kEsl),
                                              "\r"));
         },
         kEsl,
         0,
         "",
         {"Makefile.e", "obj", "output"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir temp;
        Fixture f{fs::canonical(test::kit::CopyExample("kestrel-blinky", temp)), ""};
        f.marker = (f.dir / "MARKER").string();
        fs::remove(f.dir / kEsl);
        c.craft(f);
        const test::FolderSnapshot before = test::Snapshot(f.dir);

        const test::CliRun run = test::Corvane(f.dir, c.arguments, kTimeLimitSeconds);
        EXPECT_EQ(run.status, c.status) << run.out << run.err;
        if (!c.message.empty()) {
            EXPECT_EQ(run.err, WithDir(c.message, f.dir));
        }
        EXPECT_FALSE(MarkerExists(temp.path()));

        const test::FolderSnapshot after = test::Snapshot(f.dir);
        Names created;
        for (const auto& name : TopLevelNames(after))
            if (!before.contains(name)) created.insert(name);
        EXPECT_EQ(created, c.created);
        for (const auto& [name, bytes] : before) {
            if (c.replaced.contains(name))
                ExpectWholeProjectFile(f.dir, name, bytes);
            else
                EXPECT_EQ(after.contains(name) ? after.at(name) : "<gone>", bytes) << name;
        }
    }
}

}  // namespace
}  // namespace corvane
