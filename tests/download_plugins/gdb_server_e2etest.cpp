// The GDB server mode programs the kestrel example into QEMU's board through
// the board's GDB stub on a TCP port: .elf, .bin and .hex images made by the
// kit's tools, read back identical, the firmware running after the reset.
#include <gtest/gtest.h>

#include <filesystem>

#include "download_plugins/mode_test_host.h"
#include "download_plugins/qemu_gdb_board.h"
#include "image_file.h"
#include "toolchain/example_project.h"

namespace flashwick::test {
namespace {

namespace fs = std::filesystem;
using corvane::test::ReadFileBytes;
using corvane::test::TempDir;
using corvane::test::WaitUntil;
using corvane::test::WriteFileBytes;
namespace kit = corvane::test::kit;

const std::string kBanner = "Kestrel blinky on UART0";

// The example built once with the kit: its .elf, and the .elf.bin and
// .elf.hex objcopy made of it.
const fs::path& BlinkyElf() {
    static TempDir* dir = new TempDir;  // kept for the whole run
    static const fs::path elf = [] {
        kit::UseKit();
        fs::path project = kit::CopyExample("kestrel-blinky", *dir);
        corvane::Project saved = kit::SaveExampleProject(project / "kestrel-blinky.epj");
        kit::CommandResult made = kit::Make(saved, "all bin hex");
        EXPECT_EQ(made.status, 0) << made.output;
        return project / (saved.outputDir + saved.target);
    }();
    return elf;
}

std::string Bytes(const std::vector<uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// The image laid out from its lowest address, gaps zero, as objcopy's binary.
std::string Flat(const Image& image) {
    uint64_t low = UINT64_MAX, high = 0;
    for (const auto& s : image.segments) {
        low = std::min(low, s.address);
        high = std::max(high, s.address + s.bytes.size());
    }
    std::string flat(high - low, '\0');
    for (const auto& s : image.segments)
        flat.replace(s.address - low, s.bytes.size(), Bytes(s.bytes));
    return flat;
}

CallResult Download(ModeTestHost& host, LoadedMode& mode, const QemuGdbBoard& board,
                    const std::string& image, const std::string& reset = "monitor system_reset") {
    host.answers.push_back({{0, board.address()}, {2, reset}});
    return mode.Call("Download", image);
}

TEST(GdbServerImages, ReadsWhatTheKitsObjcopyWrote) {
    const fs::path& elf = BlinkyElf();
    std::string binary = ReadFileBytes(elf.string() + ".bin");
    ASSERT_FALSE(binary.empty());
    for (const std::string& file : {elf.string(), elf.string() + ".hex"}) {
        Image image = ReadImage(file, 0);
        ASSERT_EQ(image.error, "") << file;
        EXPECT_EQ(image.segments.front().address, 0u) << file;
        EXPECT_EQ(Flat(image), binary) << file;
    }
    Image raw = ReadImage(elf.string() + ".bin", 0x100);
    ASSERT_EQ(raw.segments.size(), 1u);
    EXPECT_EQ(raw.segments[0].address, 0x100u);
}

// Each kind of image is written, verified and reset; the firmware's UART
// output shows it runs, and Read Target gives back the flash contents.
TEST(GdbServerBoard, ProgramsEachKindOfImageThatThenRuns) {
    const fs::path& elf = BlinkyElf();
    std::string binary = ReadFileBytes(elf.string() + ".bin");
    for (const std::string& suffix : {"", ".bin", ".hex"}) {
        TempDir temp;
        // A name a shell or a debugger command would take for something else.
        std::string image = temp / ("-blinky 'v2\"" + std::string(suffix));
        fs::copy_file(elf.string() + suffix, image);
        QemuGdbBoard board(temp.path());
        ModeTestHost host;
        LoadedMode mode("GdbServer", host);
        CallResult result = Download(host, mode, board, image);
        EXPECT_EQ(result.status, FLASHWICK_STATUS_DONE) << image << ": " << result.reason;
        EXPECT_NE(result.reason.find("verified and reset at " + board.address()), std::string::npos)
            << result.reason;
        ASSERT_EQ(host.output.size(), 1u);
        EXPECT_EQ(host.output[0].rfind(
                      "GDB Server: writing -blinky 'v2\"" + std::string(suffix) + " (", 0),
                  0u)
            << host.output[0];
        EXPECT_TRUE(WaitUntil([&] { return board.uart().find(kBanner) != std::string::npos; },
                              "the firmware's banner on UART0"))
            << board.uart();

        host.answers.push_back({{0, board.address()}, {2, std::to_string(binary.size())}});
        CallResult read = mode.Call("ReadTarget", temp / "flash.bin");
        EXPECT_EQ(read.status, FLASHWICK_STATUS_DONE) << read.reason;
        EXPECT_EQ(ReadFileBytes(temp.path() / "flash.bin"), binary) << image;
    }
}

TEST(GdbServerBoard, AnImageLargerThanTheFlashFailsAtVerify) {
    TempDir temp;
    std::string oversized = ReadFileBytes(BlinkyElf().string() + ".bin");
    oversized.resize(256 * 1024 + 16, '\xff');
    WriteFileBytes(temp.path() / "oversized.bin", oversized);
    QemuGdbBoard board(temp.path());
    ModeTestHost host;
    LoadedMode mode("GdbServer", host);
    CallResult result = Download(host, mode, board, temp / "oversized.bin");
    EXPECT_EQ(result.status, FLASHWICK_STATUS_FAILED);
    // Verifying starts only once every write was accepted: writing went to
    // the last byte, and only reading back found the fault.
    EXPECT_EQ(result.reason.rfind("GDB Server: verify failed: the server refused reading 0x", 0),
              0u)
        << result.reason;
}

TEST(GdbServerBoard, WithoutAResetTheBoardStops) {
    TempDir temp;
    QemuGdbBoard board(temp.path());
    ModeTestHost host;
    LoadedMode mode("GdbServer", host);
    CallResult result = Download(host, mode, board, BlinkyElf().string(), "");
    EXPECT_EQ(result.status, FLASHWICK_STATUS_DONE) << result.reason;
    EXPECT_NE(result.reason.find("verified and not reset"), std::string::npos) << result.reason;
    // The core still holds the reset state of the empty flash: let go, it
    // locks up and QEMU ends.
    EXPECT_TRUE(WaitUntil([&] { return board.Exited(); }, "the board to stop"));
    EXPECT_EQ(board.uart().find(kBanner), std::string::npos);
}

size_t Threads() {
    size_t count = 0;
    for ([[maybe_unused]] const auto& task : fs::directory_iterator("/proc/self/task")) ++count;
    return count;
}

TEST(GdbServerBoard, CancelStopsAndLeavesTheBoardFree) {
    TempDir temp;
    QemuGdbBoard board(temp.path());
    ModeTestHost host;
    LoadedMode mode("GdbServer", host);
    size_t threads = Threads();
    host.cancelAtProgressCall = 1;
    CallResult cancelled = Download(host, mode, board, BlinkyElf().string());
    EXPECT_EQ(cancelled.status, FLASHWICK_STATUS_CANCELLED) << cancelled.reason;
    EXPECT_EQ(host.progressEnds, 1);
    EXPECT_EQ(Threads(), threads);
    // The connection is gone: the board takes the next download.
    host.cancelAtProgressCall = -1;
    CallResult done = Download(host, mode, board, BlinkyElf().string());
    EXPECT_EQ(done.status, FLASHWICK_STATUS_DONE) << done.reason;
}

}  // namespace
}  // namespace flashwick::test
