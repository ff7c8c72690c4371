// The remote protocol client against the replies QEMU's board stub really
// sent (recorded), and against servers that fail it.
#include "remote_target.h"

#include <gtest/gtest.h>

#include "download_plugins/scripted_server.h"
#include "remote_packets.h"

namespace flashwick {
namespace {

using test::RecordedQemuReplies;
using test::ScriptedServer;

TEST(RemotePackets, RecordedRepliesCarryTheirChecksums) {
    auto replies = RecordedQemuReplies();
    // An unreadable recording yields an empty map, and the loop below would then pass without
    // checking anything.
    ASSERT_GE(replies.size(), 10u);
    for (const auto& [payload, raw] : replies) {
        size_t start = 0;
        // One recorded reply may hold an acknowledgement and several packets, so the search goes
        // on from each '#' to the next '$'.
        while ((start = raw.find('$', start)) != std::string::npos) {
            size_t hash = raw.find('#', start);
            ASSERT_NE(hash, std::string::npos) << raw;
            std::string body = raw.substr(start + 1, hash - start - 1);
            // The two digits after '#' are hexadecimal and cover just the body between '$' and
            // '#', not the markers.
            EXPECT_EQ(std::stoul(raw.substr(hash + 1, 2), nullptr, 16), PacketChecksum(body))
                << payload;
            start = hash;
        }
    }
}

TEST(RemotePackets, ReadsTheRecordedServerFeatures) {
    std::string reply = RecordedQemuReplies()["qSupported"];
    // Cuts out the first packet's body, dropping the acknowledgement before '$' and the checksum
    // after '#'.
    std::string body = reply.substr(reply.find('$') + 1, reply.find('#') - reply.find('$') - 1);
    // The size is read as hexadecimal. The feature name must match whole, so "XPacketSize" does
    // not count, and an empty value gives no size rather than zero.
    EXPECT_EQ(SupportedPacketSize(body), 0x1000u);
    EXPECT_EQ(SupportedPacketSize("qXfer:features:read+;XPacketSize=20"), std::nullopt);
    EXPECT_EQ(SupportedPacketSize("PacketSize=;x+"), std::nullopt);
}

TEST(RemotePackets, FramesAndDecodesBodies) {
    // The checksum is the byte sum modulo 256: 6d + 30 + 2c + 34 = fd.
    EXPECT_EQ(FramePacket("m0,4"), "$m0,4#fd");
    // '#' would end the packet early, so it is sent as '}' followed by 0x23 xor 0x20 = 0x03. The
    // checksum covers the escaped bytes: 61 + 7d + 03 + 62 = 143, cut to 43. The literal is split
    // because "\x03b" would be read as one longer hex escape.
    EXPECT_EQ(FramePacket("a#b"),
              "$a}\x03"
              "b#43");
    // An empty body decodes to an empty string, which differs from nullopt, the answer for a
    // malformed body. In the escape case ']' is 0x5d, and xor 0x20 turns it into '}'.
    struct Case {
        std::string body;
        std::optional<std::string> decoded;
    } cases[] = {
        {"0* ", "0000"},           // run length: " " is 32 - 29 = 3 more
        {"ab}]c", "ab}c"},         // escaped "}"
        {"*!", std::nullopt},      // nothing to repeat
        {"x*\x10", std::nullopt},  // a count below zero
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(DecodePacketBody(c.body), c.decoded) << c.body;
}

TEST(RemotePackets, TellsErrorRepliesFromData) {
    // Memory arrives as pairs of hex digits, so "EE" and "E1" are each one valid data byte. "E14"
    // has an odd length and cannot be data.
    struct Case {
        const char* reply;
        bool error;
    } cases[] = {{"E14", true}, {"E.no memory", true}, {"EE", false},
                 {"E1", false}, {"E1a2b", false},      {"OK", false}};
    for (const auto& c : cases) EXPECT_EQ(IsErrorReply(c.reply), c.error) << c.reply;
    EXPECT_EQ(HexDecode("0aFf"), (std::vector<uint8_t>{0x0a, 0xff}));
    EXPECT_EQ(HexDecode("abc"), std::nullopt);
    EXPECT_EQ(HexDecode("zz"), std::nullopt);
}

TEST(RemoteTarget, WritesReadsResetsAndDetachesAsTheBoardAnswered) {
    // The server keeps no memory; it looks up each payload in the recording. The client must
    // therefore send exactly the recorded packets, since another payload gets an empty "not
    // supported" reply.
    ScriptedServer server(RecordedQemuReplies());
    WorkControl control;
    RemoteTarget target(control, 5000);
    ASSERT_TRUE(target.Open(server.address())) << target.error();
    ASSERT_TRUE(target.WriteMemory(0x20000000, {0x11, 0x22, 0x33, 0x44}, control))
        << target.error();
    std::vector<uint8_t> read;
    ASSERT_TRUE(target.ReadMemory(0x20000000, 8, read, control)) << target.error();
    EXPECT_EQ(read, (std::vector<uint8_t>{0x11, 0x22, 0x33, 0x44, 0, 0, 0, 0}));
    // Progress adds up over both transfers: 4 bytes written plus 8 read.
    EXPECT_EQ(control.Done(), 12u);
    ASSERT_TRUE(target.Monitor("nonsense")) << target.error();
    EXPECT_EQ(target.consoleOutput(), "unknown command: 'nonsense'\r\n");
    EXPECT_TRUE(target.Detach()) << target.error();
}

TEST(RemoteTarget, ReportsTheBoardRefusingToReadPastItsFlash) {
    ScriptedServer server(RecordedQemuReplies());
    WorkControl control;
    RemoteTarget target(control, 5000);
    ASSERT_TRUE(target.Open(server.address())) << target.error();
    // The board takes the write beyond its 256 KB flash; only reading fails.
    EXPECT_TRUE(target.WriteMemory(0x40000, {1, 2, 3, 4}, control)) << target.error();
    std::vector<uint8_t> read;
    EXPECT_FALSE(target.ReadMemory(0x40000, 4, read, control));
    // 0x40000 is 256 * 1024, the first address past the flash. The error names the address and
    // keeps the server's own code.
    EXPECT_EQ(target.error(), "the server refused reading 0x40000 (E14)");
}

TEST(RemoteTarget, SplitsLargeTransfersToTheServersPacketSize) {
    ScriptedServer server(RecordedQemuReplies());
    WorkControl control;
    RemoteTarget target(control, 5000);
    ASSERT_TRUE(target.Open(server.address())) << target.error();
    std::vector<uint8_t> read;
    // Unrecorded packets are answered as unsupported (empty), which reads as refused.
    EXPECT_FALSE(target.ReadMemory(0, 5000, read, control));
    // The server stores a payload before it answers, so the refused request is already in the list
    // when ReadMemory returns.
    std::vector<std::string> sent = server.received();
    ASSERT_FALSE(sent.empty());
    // 0x1000 bytes a packet leave room for (4096 - 64) / 2 data bytes.
    EXPECT_EQ(sent.back(), "m0,7e0");
}

TEST(RemoteConnection, EveryFailureHasItsReason) {
    WorkControl control;
    // An empty reply map accepts the connection and takes packets but sends nothing back, so
    // Connect succeeds and the wait for an answer runs out.
    ScriptedServer silent({});
    RemoteConnection waiting(control, 100);
    ASSERT_TRUE(waiting.Connect(silent.address())) << waiting.error();
    std::string reply;
    EXPECT_FALSE(waiting.Command("?", reply));
    EXPECT_EQ(waiting.error(), "the server did not answer in 100 ms");

    // The server picks a free port and is destroyed when the lambda returns, which leaves an
    // address where nothing listens and the connection is refused at once.
    std::string refusedAddress = [] {
        ScriptedServer closed({});
        return closed.address();
    }();
    RemoteConnection refused(control, 100);
    EXPECT_FALSE(refused.Connect(refusedAddress));
    EXPECT_EQ(refused.error(), "cannot connect to " + refusedAddress + ": Connection refused");

    // In turn: no colon, an empty port, an empty host, and a port that is not a number.
    for (const char* address : {"localhost", "127.0.0.1:", ":3333", "host:port"}) {
        RemoteConnection bad(control, 100);
        EXPECT_FALSE(bad.Connect(address));
        EXPECT_EQ(bad.error(),
                  std::string("the server address \"") + address + "\" is not host:port");
    }
}

TEST(RemoteConnection, ACancelledWorkStopsWaiting) {
    ScriptedServer silent({});
    WorkControl control;
    // The timeout is ten minutes, so a prompt return can come only from the cancellation. It is
    // set before Command is called, so a request made earlier must count as well.
    RemoteConnection connection(control, 600000);
    ASSERT_TRUE(connection.Connect(silent.address()));
    control.Cancel();
    std::string reply;
    EXPECT_FALSE(connection.Command("?", reply));
    EXPECT_EQ(connection.error(), "cancelled");
}

TEST(ServerAddress, SplitsHostAndPort) {
    // Brackets around an IPv6 host are removed, so its own colons are not taken for the port
    // separator. A leading dash is allowed in the host but not in the port.
    struct Case {
        const char* address;
        bool ok;
        const char* host;
        const char* port;
    } cases[] = {
        {"127.0.0.1:3333", true, "127.0.0.1", "3333"},
        {"[::1]:1234", true, "::1", "1234"},
        {"board.local:2331", true, "board.local", "2331"},
        {"-x:1", true, "-x", "1"},
        {"3333", false, "", ""},
        {"h:-1", false, "", ""},
    };
    for (const auto& c : cases) {
        std::string host, port;
        EXPECT_EQ(SplitServerAddress(c.address, host, port), c.ok) << c.address;
        // The outputs are compared only after success; on failure their contents are left open.
        if (c.ok) {
            EXPECT_EQ(host + " " + port, std::string(c.host) + " " + c.port);
        }
    }
}

}  // namespace
}  // namespace flashwick
