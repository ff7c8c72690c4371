// The kit's compiler, assembler, linker, archiver, objcopy and objdump for
// every core, driven by the Makefile the IDE writes for each core's example,
// and each example running on its QEMU board.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "project/project_test_support.h"
#include "support/test_environment.h"
#include "toolchain/example_project.h"
#include "toolchain/kit_test_support.h"

namespace corvane::test::kit {
namespace {

struct CoreExample {
    std::string core;
    std::string cpu_tag;        // Tag_CPU_name the compiler records
    std::string folder;         // below examples/
    std::string project;        // .epj below the folder
    std::string uart_line;      // a line the firmware prints
    std::string objcopy_input;  // the input format objcopy is told, if any
    std::string first_vector_symbol = "Reset_Handler";
};

void PrintTo(const CoreExample& ex, std::ostream* out) {
    *out << ex.core;
}

const std::vector<CoreExample>& CoreExamples() {
    static const std::vector<CoreExample> examples = {
        {"kestrel", "Cortex-M3", "kestrel-blinky", "kestrel-blinky.epj", "STATUS LED off, round 6",
         "-I elf32-kestrel "},
        {"merlin", "Cortex-M0", "merlin-counter", "merlin-counter.epj", "9 squared 81, third 3",
         "-I elf32-merlin "},
        {"osprey", "Cortex-M4", "osprey-primes", "osprey-primes.epj", "count 25", ""},
        {"condor", "Cortex-M7", "condor-sort", "condor-sort.epj",
         "after:  f=-250 b=-7 d=0 h=5 e=13 a=42 g=99 c=1000", "-I elf64-condor "},
    };
    return examples;
}

class KitExample : public ProjectFixture {
  protected:
    void SetUp() override {
        ProjectFixture::SetUp();
        UseKit();
    }
};

class CoreToolchain : public KitExample, public testing::WithParamInterface<CoreExample> {};

// Make's echo of a command with runs of blanks squeezed to one.
std::string Squeezed(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == ' ' && !out.empty() && out.back() == ' ') continue;
        out += c;
    }
    return out;
}

std::string ReadElfAttribute(const fs::path& dir, const std::string& file) {
    return RunIn(dir, "arm-none-eabi-readelf -A " + ShellQuote(file)).output;
}

// Makes the goals of a full rebuild through the example's Makefile and
// checks every product: the ELF for the core's CPU with stabs for the
// assembler file, the binary starting with the vector table, the hex file
// and the disassembly with source.
TEST_P(CoreToolchain, BuildsTheExampleThroughItsMakefile) {
    const CoreExample& ex = GetParam();
    fs::path dir = CopyExample(ex.folder, dir_);
    const Project project = SaveExampleProject(dir / ex.project);
    ASSERT_EQ(project.core, ex.core);

    CommandResult built = Make(project, "all bin hex dis");
    ASSERT_EQ(built.status, 0) << built.output;
    std::string elf = project.outputDir + project.target;
    std::string log = Squeezed(built.output);
    EXPECT_NE(log.find(ex.core + "-elf-as -gstabs -o obj/start.o start.S"), std::string::npos)
        << log;
    EXPECT_NE(log.find("-nostartfiles -Xlinker -T" + project.linkScript), std::string::npos);
    EXPECT_NE(log.find(ex.core + "-elf-objcopy -O binary " + elf + " " + ex.objcopy_input + elf +
                       ".bin\n"),
              std::string::npos)
        << log;

    EXPECT_NE(ReadElfAttribute(dir, elf).find("Tag_CPU_name: \"" + ex.cpu_tag + "\""),
              std::string::npos)
        << ReadElfAttribute(dir, elf);
    std::string start_sections = RunIn(dir, ex.core + "-elf-objdump -h obj/start.o").output;
    EXPECT_NE(start_sections.find(".stab "), std::string::npos) << start_sections;

    // The second word of the binary is the reset vector: the Thumb address of
    // the start-up code.
    std::string binary = ReadFileBytes(dir / (elf + ".bin"));
    ASSERT_GE(binary.size(), 8u);
    unsigned reset = 0;
    for (int i = 3; i >= 0; --i) reset = reset * 256 + static_cast<unsigned char>(binary[4 + i]);
    std::string symbols = RunIn(dir, "arm-none-eabi-nm " + elf).output;
    char expected[32];
    snprintf(expected, sizeof expected, "%08x T %s", reset & ~1u, ex.first_vector_symbol.c_str());
    EXPECT_NE(symbols.find(expected), std::string::npos) << symbols;
    EXPECT_EQ(reset & 1u, 1u);

    std::string hex = ReadFileBytes(dir / (elf + ".hex"));
    EXPECT_EQ(hex.rfind(":", 0), 0u);
    EXPECT_NE(hex.find(":00000001FF"), std::string::npos);

    std::string dis = ReadFileBytes(dir / (elf + ".dis"));
    EXPECT_NE(dis.find("<main>:"), std::string::npos);
    EXPECT_NE(dis.find("int main(void)"), std::string::npos) << "source not intermixed";
}

// Runs the example on the core's board through the kit's debugger and the
// project's own debugger script, and reads the firmware's UART output.
TEST_P(CoreToolchain, ExampleRunsOnItsBoard) {
    const CoreExample& ex = GetParam();
    fs::path dir = CopyExample(ex.folder, dir_);
    const Project project = SaveExampleProject(dir / ex.project);
    ASSERT_EQ(Make(project, "all").status, 0);
    ASSERT_NE(project.debuggerScript.find("target remote | tessel-board " + ex.core),
              std::string::npos);

    // Run to the idle loop after main returns.
    WriteFileBytes(dir / "gdbinit", "set confirm off\nbreak idle\n" +
                                        DebuggerCommands(project.debuggerScript) + "continue\n");
    CommandResult run =
        RunIn(dir, ex.core + "-elf-gdb -batch -x gdbinit output/" + project.target, 60);
    EXPECT_NE(run.output.find(ex.uart_line + "\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Breakpoint 1, Reset_Handler () at start.S:64\n64\t        wfi"),
              std::string::npos)
        << run.output;
    EXPECT_NE(ReadFileBytes(dir / "uart.log").find(ex.uart_line), std::string::npos);
    EXPECT_TRUE(NoProcessesLeftIn(dir, "qemu-system-arm"));
}

INSTANTIATE_TEST_SUITE_P(AllCores, CoreToolchain, testing::ValuesIn(CoreExamples()),
                         [](const auto& info) { return info.param.core; });

// The solution with a static library: the library project archives its
// objects (with an index), the application links against it by -L/-l.
TEST_F(KitExample, ApplicationLinksTheLibraryProject) {
    fs::path dir = CopyExample("kestrel-library", dir_);
    const Project lib = SaveExampleProject(dir / "mathlib/mathlib.epj");
    const Project app = SaveExampleProject(dir / "app/app.epj");
    ASSERT_FALSE(lib.executable);
    ASSERT_EQ(app.libraryFiles, std::vector<std::string>{"../mathlib/output/libmathlib.a"});

    CommandResult archived = Make(lib, "all");
    ASSERT_EQ(archived.status, 0) << archived.output;
    EXPECT_NE(Squeezed(archived.output).find("kestrel-elf-ar -rcv output/libmathlib.a obj/arith.o"),
              std::string::npos)
        << archived.output;
    EXPECT_NE(archived.output.find("kestrel-elf-ranlib output/libmathlib.a"), std::string::npos);
    std::string members = RunIn(lib.directory, "kestrel-elf-ar t output/libmathlib.a").output;
    EXPECT_EQ(members, "arith.o\ncrc16.o\n");
    std::string index = RunIn(lib.directory, "arm-none-eabi-nm -s output/libmathlib.a").output;
    EXPECT_NE(index.find("ml_crc16 in crc16.o"), std::string::npos) << index;

    CommandResult linked = Make(app, "all");
    ASSERT_EQ(linked.status, 0) << linked.output;
    EXPECT_NE(linked.output.find("-L../mathlib/output -lmathlib"), std::string::npos);

    WriteFileBytes(
        app.directory + "gdbinit",
        "set confirm off\nbreak idle\n" + DebuggerCommands(app.debuggerScript) + "continue\n");
    CommandResult run =
        RunIn(app.directory, "kestrel-elf-gdb -batch -x gdbinit output/app.elf", 60);
    EXPECT_NE(run.output.find("gcd 0x0015, isqrt 0x02bf\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("crc16 0x29b1\n"), std::string::npos) << run.output;
}

// The wrappers pass the tools' own diagnostics through untouched, in the
// file:line: form the build pane turns into links, with the tools' status.
TEST(KitDiagnostics, CompilerAndAssemblerMessagesReachTheCaller) {
    UseKit();
    TempDir temp;
    WriteFileBytes(temp.path() / "bad.c", "int f(void)\n{\n    int unused;\n    return x;\n}\n");
    WriteFileBytes(temp.path() / "bad.S", "        .thumb\n        movs r0, #1\n        frob r1\n");

    CommandResult cc = RunIn(temp.path(), "merlin-elf-gcc -g -Wall -c -o bad.o bad.c");
    EXPECT_NE(cc.status, 0);
    EXPECT_NE(cc.output.find("bad.c:4:12: error: 'x' undeclared"), std::string::npos) << cc.output;
    EXPECT_NE(cc.output.find("bad.c:3:9: warning: unused variable 'unused'"), std::string::npos);

    CommandResult as = RunIn(temp.path(), "condor-elf-as -gstabs -o bad.o bad.S");
    EXPECT_NE(as.status, 0);
    EXPECT_NE(as.output.find("bad.S:3: Error: bad instruction `frob r1'"), std::string::npos)
        << as.output;

    CommandResult deps = RunIn(temp.path(), "osprey-elf-gcc -MM bad.c");
    EXPECT_EQ(deps.status, 0) << deps.output;
    EXPECT_EQ(deps.output, "bad.o: bad.c\n");
}

// A board that cannot start says why in the debugger's output (not in the
// remote protocol channel, where gdb would drop it).
// Test processes that start together all make the kit at once: every one of
// them must succeed and leave whole wrappers behind.
TEST(KitGeneration, ManyProcessesMakingTheKitAtOnceAllSucceed) {
    TempDir temp;
    const std::string script =
        ShellQuote(std::string(CORVANE_SOURCE_DIR) + "/toolchain/make-kit.sh");
    ASSERT_EQ(RunIn(temp.path(), script + " serial").status, 0);
    CommandResult run =
        RunIn(temp.path(), "failed=0; pids=''; for i in 1 2 3 4 5 6; do " + script +
                               " together & pids=\"$pids $!\"; done; "
                               "for p in $pids; do wait $p || failed=$((failed+1)); "
                               "done; echo failed=$failed");
    EXPECT_NE(run.output.find("failed=0"), std::string::npos) << run.output;
    CommandResult same = RunIn(temp.path(), "diff -r serial/bin together/bin");
    EXPECT_EQ(same.status, 0) << same.output;
}

TEST(KitBoard, ExplainsWhyItCannotStart) {
    UseKit();
    TempDir temp;
    struct Case {
        std::string arguments, message;
    };
    for (const Case& c :
         {Case{"sparrow main.elf", "tessel-board: unknown core 'sparrow'"},
          Case{"kestrel output/none.elf", "tessel-board: no program file 'output/none.elf'"}}) {
        WriteFileBytes(temp.path() / "gdbinit",
                       "target remote | tessel-board " + c.arguments + "\n");
        CommandResult run = RunIn(temp.path(), "kestrel-elf-gdb -batch -x gdbinit", 30);
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("Remote communication error"), std::string::npos) << run.output;
    }
}

// objcopy reads the Tessel object format names in every spelling the GNU
// option parser accepts and leaves all other arguments alone.
TEST(KitObjcopy, MapsTheTesselFormatNamesOnly) {
    UseKit();
    TempDir temp;
    WriteFileBytes(temp.path() / "data.c", "const int table[2] = {0x11223344, 0x55667788};\n");
    ASSERT_EQ(RunIn(temp.path(), "kestrel-elf-gcc -c -o 'in put.o' data.c").status, 0);

    struct Case {
        std::string args;
        bool ok;
    };
    const std::vector<Case> cases = {
        {"-O binary -j .rodata 'in put.o' -I elf32-kestrel 'out put.bin'", true},
        {"-I elf32-merlin -O binary -j .rodata 'in put.o' 'out put.bin'", true},
        {"-Ielf64-condor -O binary -j .rodata 'in put.o' 'out put.bin'", true},
        {"--input-target=elf32-osprey -O binary -j .rodata 'in put.o' 'out put.bin'", true},
        {"--input-target elf64-condor -O binary -j .rodata 'in put.o' 'out put.bin'", true},
        {"-I elf32-littlearm -O binary -j .rodata 'in put.o' 'out put.bin'", true},
        {"-I elf32-sparrow -O binary 'in put.o' 'out put.bin'", false},  // not a Tessel name
    };
    for (const auto& c : cases) {
        fs::remove(temp.path() / "out put.bin");
        CommandResult run = RunIn(temp.path(), "kestrel-elf-objcopy " + c.args);
        if (!c.ok) {
            EXPECT_NE(run.status, 0) << c.args;
            EXPECT_NE(run.output.find("invalid bfd target"), std::string::npos) << run.output;
            continue;
        }
        EXPECT_EQ(run.status, 0) << c.args << "\n" << run.output;
        EXPECT_EQ(ReadFileBytes(temp.path() / "out put.bin"),
                  std::string("\x44\x33\x22\x11\x88\x77\x66\x55", 8))
            << c.args;
    }
}

}  // namespace
}  // namespace corvane::test::kit
