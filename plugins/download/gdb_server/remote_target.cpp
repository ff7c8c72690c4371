/*
 * Turns memory access, monitor commands and detaching into protocol commands and checks their
 * replies. Open must come first: it connects and may set chunk_, the data bytes per packet that
 * both transfers use. A false result leaves its reason in error_ when the server refused, or in
 * the connection when the exchange itself failed.
 */
#include "remote_target.h"

#include <algorithm>
#include <cstdio>

#include "remote_packets.h"

namespace flashwick {

namespace {
// Room in a packet for the command, address and length around the data.
constexpr size_t kPacketOverhead = 64;
constexpr size_t kLargestChunk = 4096;

// Hex without a prefix, as the protocol wants it: 0x8000 and 256 give "8000,100".
std::string AddressAndCount(uint64_t address, uint64_t count) {
    char text[48];
    snprintf(text, sizeof text, "%llx,%llx", static_cast<unsigned long long>(address),
             static_cast<unsigned long long>(count));
    return text;
}
}  // namespace

bool RemoteTarget::Refused(const std::string& what, const std::string& reply) {
    if (error_.empty()) error_ = "the server refused " + what + " (" + reply + ")";
    return false;
}

bool RemoteTarget::Open(const std::string& address) {
    std::string reply;
    if (!connection_.Connect(address) || !connection_.Command("qSupported", reply)) return false;
    // Hex takes two characters a byte, so a packet size of 4096 gives (4096 - 64) / 2 = 2016 data
    // bytes. The size test also keeps the subtraction from wrapping below zero.
    if (auto size = SupportedPacketSize(reply); size && *size > 2 * kPacketOverhead)
        chunk_ = std::min(kLargestChunk, (*size - kPacketOverhead) / 2);
    // The stop reason, as a debugger asks it: some servers halt the target here.
    return connection_.Command("?", reply);
}

bool RemoteTarget::WriteMemory(uint64_t address, const std::vector<uint8_t>& bytes,
                               WorkControl& control) {
    // The last packet carries the remainder; packets accepted before a refusal stay written.
    for (size_t at = 0; at < bytes.size(); at += chunk_) {
        size_t count = std::min(chunk_, bytes.size() - at);
        std::string reply;
        std::string where = AddressAndCount(address + at, count);
        if (!connection_.Command("M" + where + ":" + HexEncode(bytes.data() + at, count), reply))
            return false;
        if (reply != "OK") return Refused("writing 0x" + where.substr(0, where.find(',')), reply);
        control.Advance(count);
    }
    return true;
}

bool RemoteTarget::ReadMemory(uint64_t address, uint64_t count, std::vector<uint8_t>& bytes,
                              WorkControl& control) {
    bytes.clear();
    while (bytes.size() < count) {
        // A server may answer with fewer bytes than asked; the next request goes on from what has
        // arrived.
        uint64_t want = std::min<uint64_t>(chunk_, count - bytes.size());
        std::string reply;
        std::string where = AddressAndCount(address + bytes.size(), want);
        if (!connection_.Command("m" + where, reply)) return false;
        auto data = IsErrorReply(reply) ? std::nullopt : HexDecode(reply);
        // An empty reply is refused as well; accepting it would repeat the same request without
        // end.
        if (!data || data->empty())
            return Refused("reading 0x" + where.substr(0, where.find(',')), reply);
        bytes.insert(bytes.end(), data->begin(), data->end());
        control.Advance(data->size());
    }
    // Drops bytes beyond count, should the last reply have been longer than asked.
    bytes.resize(count);
    return true;
}

bool RemoteTarget::Monitor(const std::string& command) {
    std::string reply;
    const auto* text = reinterpret_cast<const uint8_t*>(command.data());
    if (!connection_.Command("qRcmd," + HexEncode(text, command.size()), reply)) return false;
    // An empty reply is how the protocol says that a command is not supported.
    if (reply.empty()) return Refused("monitor commands", "not supported");
    return reply == "OK" || Refused("\"monitor " + command + "\"", reply);
}

bool RemoteTarget::Detach() {
    std::string reply;
    if (!connection_.Command("D", reply)) return false;
    return reply == "OK" || Refused("detaching", reply);
}

}  // namespace flashwick
