// The GDB server mode, loaded from SBin, against loopback servers: its
// settings, refused inputs, and the time limit and Cancel of network steps.
// (Programming a real board is in gdb_server_e2etest.cpp.)
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include "download_plugins/mode_test_host.h"
#include "download_plugins/scripted_server.h"
#include "gdb_server_settings.h"
#include "support/test_environment.h"

namespace flashwick::test {
namespace {

using corvane::test::TempDir;
using corvane::test::WriteFileBytes;

TEST(GdbServerSettings, ReadsNumbersAndResetCommands) {
    // The whole text has to be a number: a sign, a leading blank, a trailing letter or a bare 0x
    // is refused. The last entry needs more than 64 bits and must be refused too, not cut to its
    // low bits.
    struct NumberCase {
        const char* text;
        std::optional<uint64_t> value;
    } numbers[] = {
        {"0x8000", 0x8000},    {"32768", 32768},     {"0", 0},
        {"", std::nullopt},    {"-1", std::nullopt}, {"0x", std::nullopt},
        {"12k", std::nullopt}, {" 1", std::nullopt}, {"0x1ffffffffffffffff", std::nullopt}};
    for (const auto& c : numbers) EXPECT_EQ(ParseNumber(c.text), c.value) << c.text;

    // There are three outcomes. A monitor command gives the text after the word, without outer
    // blanks, so "  monitor  reset halt " becomes "reset halt". Blank input gives an empty string,
    // meaning no reset. Anything else gives no value and is an error, including "monitorx reset",
    // where no blank follows the word.
    struct ResetCase {
        const char* command;
        std::optional<std::string> monitor;
    } resets[] = {{"monitor system_reset", "system_reset"},
                  {"  monitor  reset halt ", "reset halt"},
                  {"", ""},
                  {"   ", ""},
                  {"monitor", std::nullopt},
                  {"monitor ", std::nullopt},
                  {"shell reboot", std::nullopt},
                  {"monitorx reset", std::nullopt}};
    for (const auto& c : resets) EXPECT_EQ(ResetMonitorCommand(c.command), c.monitor) << c.command;
    EXPECT_EQ(CoreCodeMemory("kestrel"), 256u * 1024);
    EXPECT_EQ(CoreCodeMemory("condor"), 4u * 1024 * 1024);
    // Core names are matched with their case, so a capital letter makes the name unknown.
    EXPECT_EQ(CoreCodeMemory("Kestrel"), std::nullopt);
}

TEST(GdbServerMode, AsksWithDefaultsFirstAndRemembersTheAnswers) {
    ModeTestHost host;
    LoadedMode mode("GdbServer", host);
    ASSERT_TRUE(mode.loaded());
    // The dialog comes before the image is opened: with no answer queued the result is a cancel,
    // although the path does not exist.
    CallResult cancelled = mode.Call("Download", "/nowhere/app.elf");
    EXPECT_EQ(cancelled.status, FLASHWICK_STATUS_CANCELLED);
    ASSERT_EQ(host.askedInitial.size(), 1u);
    EXPECT_EQ(host.askedInitial[0], (std::vector<std::string>{"127.0.0.1:3333", "0x00000000",
                                                              "monitor system_reset", "kestrel"}));
    // Fields that are not named keep what the dialog offered, so this changes the server and the
    // core and confirms the other two.
    host.answers.push_back({{0, "127.0.0.1:1"}, {3, "osprey"}});
    mode.Call("Download", "/nowhere/app.elf");
    // The answers are remembered even though this download cannot succeed, as its image does not
    // exist.
    EXPECT_EQ(host.settings["server"], "127.0.0.1:1");
    EXPECT_EQ(host.settings["core"], "osprey");
    // Read Target offers the remembered core's code memory.
    mode.Call("ReadTarget", "/nowhere/out.bin");
    // Read Target has a length as its third field where Download has the reset command. For osprey
    // it offers 0x00400000, which is 4 MiB, and the server comes from the download before.
    EXPECT_EQ(host.askedInitial.back(),
              (std::vector<std::string>{"127.0.0.1:1", "0x00000000", "0x00400000"}));
}

TEST(GdbServerMode, RefusesBadSettingsAndImagesBeforeConnecting) {
    TempDir temp;
    WriteFileBytes(temp.path() / "app.bin", "abcd");
    WriteFileBytes(temp.path() / "empty.bin", "");
    WriteFileBytes(temp.path() / "notes.txt", "hello");
    // One server serves all cases, so a single check after the loop covers them together.
    ScriptedServer server(RecordedQemuReplies());
    struct Case {
        std::map<int, std::string> answers;
        std::string image;
        std::string reason;
    } cases[] = {
        {{{1, "0x10zz"}}, "app.bin", "the load address \"0x10zz\" is no number"},
        {{{2, "kill"}}, "app.bin", "the reset command \"kill\" is no \"monitor ...\" command"},
        {{{3, "eagle"}}, "app.bin", "unknown core \"eagle\""},
        {{}, "empty.bin", temp / "empty.bin" + ": it is empty"},
        {{},
         "notes.txt",
         temp / "notes.txt" +
             ": not an ELF file (a raw image needs the extension .bin, Intel HEX .hex)"},
    };
    for (auto& c : cases) {
        ModeTestHost host;
        LoadedMode mode("GdbServer", host);
        // Field 0 is set here because the address is not known until the server runs. It points to
        // a live server on purpose: a mode that connected too early would leave a trace in
        // received().
        c.answers[0] = server.address();
        host.answers.push_back(c.answers);
        CallResult result = mode.Call("Download", temp / c.image);
        EXPECT_EQ(result.status, FLASHWICK_STATUS_FAILED);
        EXPECT_EQ(result.reason, "GDB Server: " + c.reason);
    }
    // Nothing may have been sent in any case: settings and image are checked before the first
    // packet.
    EXPECT_TRUE(server.received().empty());
}

TEST(GdbServerMode, ASilentServerFailsAfterTheTimeLimit) {
    TempDir temp;
    WriteFileBytes(temp.path() / "app.bin", "abcd");
    // With no replies in its table the server has no answer for any packet, so the mode can do
    // nothing but wait.
    ScriptedServer silent({});
    ModeTestHost host;
    // A short limit keeps the test quick, and the same number must appear in the reason below.
    host.settings["network_timeout_ms"] = "200";
    LoadedMode mode("GdbServer", host);
    host.answers.push_back({{0, silent.address()}});
    CallResult result = mode.Call("Download", temp / "app.bin");
    EXPECT_EQ(result.status, FLASHWICK_STATUS_FAILED);
    EXPECT_EQ(result.reason, "GDB Server: the server did not answer in 200 ms");
    // A failure has to close the progress display as well, and just once.
    EXPECT_EQ(host.progressEnds, 1);
}

TEST(GdbServerMode, CancelStopsAWaitForTheServer) {
    TempDir temp;
    WriteFileBytes(temp.path() / "app.bin", "abcd");
    ScriptedServer silent({});
    ModeTestHost host;
    // Five minutes is far longer than the test should take, so the cancel and not the time limit
    // has to end the wait.
    host.settings["network_timeout_ms"] = "300000";
    host.cancelAtProgressCall = 3;
    LoadedMode mode("GdbServer", host);
    host.answers.push_back({{0, silent.address()}});
    CallResult result = mode.Call("Download", temp / "app.bin");
    EXPECT_EQ(result.status, FLASHWICK_STATUS_CANCELLED) << result.reason;
    // Exactly three calls means that progress is reported while waiting, and that nothing more is
    // reported once the cancel was seen.
    EXPECT_EQ(host.progressCalls, 3);
    EXPECT_EQ(host.progressEnds, 1);
}

TEST(GdbServerMode, ReportsAVerifyFailureAndDoesNotReset) {
    TempDir temp;
    // The recorded board answers the read at 0x20000000 with 11 22 33 44 00 ...
    WriteFileBytes(temp.path() / "ram.bin", std::string("\x11\x22\x33\x44\x00\x00\x00\x01", 8));
    // A board that takes the write (with the recorded board's "OK") but
    // keeps its old memory, as unprogrammed flash does.
    auto replies = RecordedQemuReplies();
    // Replies are looked up by the exact packet. The recording has a write of four bytes, so its
    // answer is reused for the eight bytes this test writes; the reply to the read stays as
    // recorded.
    replies["M20000000,8:1122334400000001"] = replies["M20000000,4:11223344"];
    ScriptedServer server(replies);
    ModeTestHost host;
    LoadedMode mode("GdbServer", host);
    // A raw image carries no address, so field 1 supplies the load address.
    host.answers.push_back({{0, server.address()}, {1, "0x20000000"}});
    CallResult result = mode.Call("Download", temp / "ram.bin");
    EXPECT_EQ(result.status, FLASHWICK_STATUS_FAILED);
    // The first seven bytes match what the board holds. Only the byte at index 7 differs, which
    // gives 0x20000000 + 7 as the address in the message.
    EXPECT_EQ(result.reason, "GDB Server: verify failed at 0x20000007: wrote 0x01, read back 0x00");
    std::vector<std::string> sent = server.received();
    // The board must still be let go after a failed verify: D is the detach packet, and it is sent
    // once.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "D"), 1);
    // Monitor commands travel in qRcmd packets, so their absence shows that no reset was
    // requested.
    for (const auto& payload : sent) EXPECT_NE(payload.rfind("qRcmd", 0), 0u) << payload;
}

TEST(GdbServerMode, ReadTargetWritesTheRangeAndRefusesAFifo) {
    TempDir temp;
    // Opening a FIFO for writing without blocking fails at once when nobody reads it, with the
    // system error expected below. A blocking open would wait for a reader and hang the test.
    ASSERT_EQ(mkfifo((temp / "pipe").c_str(), 0600), 0);
    ScriptedServer server(RecordedQemuReplies());
    struct Case {
        std::string file;
        int status;
        std::string reason;
    } cases[] = {
        {temp / "ram.bin", FLASHWICK_STATUS_DONE,
         "GDB Server: 8 bytes from 0x20000000 read into ram.bin"},
        {temp / "pipe", FLASHWICK_STATUS_FAILED,
         "GDB Server: cannot write " + (temp / "pipe") + ": No such device or address"},
    };
    for (const auto& c : cases) {
        ModeTestHost host;
        LoadedMode mode("GdbServer", host);
        // The fields are server, start address and length, so eight bytes are read from
        // 0x20000000.
        host.answers.push_back({{0, server.address()}, {1, "0x20000000"}, {2, "8"}});
        CallResult result = mode.Call("ReadTarget", c.file);
        EXPECT_EQ(result.status, c.status) << c.file;
        EXPECT_EQ(result.reason, c.reason);
    }
    // The length is given because the data ends in zero bytes, which a string built from the
    // literal alone would lose.
    EXPECT_EQ(corvane::test::ReadFileBytes(temp.path() / "ram.bin"),
              std::string("\x11\x22\x33\x44\0\0\0\0", 8));
}

TEST(GdbServerMode, DescribesItselfAndShowsItsInformation) {
    ModeTestHost host;
    LoadedMode mode("GdbServer", host);
    EXPECT_EQ(mode.Call("GetDescription", "").value.rfind("GDB Server: ", 0), 0u);
    mode.Export<flashwick_about_fn>("AboutDll")();
    ASSERT_EQ(host.messages.size(), 1u);
    // The information text goes to the host as a message, so the test can read it without a
    // window.
    EXPECT_NE(host.messages[0].find("GDB Server download mode"), std::string::npos);
}

}  // namespace
}  // namespace flashwick::test
